/*
 * Reads tagged UTF-8 from the front of a view that shrinks as it goes, either into letters or into
 * text without its tags. At each place the tags are tried before a plain character.
 */
#include "engine/ui/text/Letters.h"

#include <bit>

namespace engine {

namespace {

constexpr std::string_view kBoldOn = "<b>";
constexpr std::string_view kBoldOff = "</b>";
constexpr std::string_view kGap = "<gap>";

// Leaves `text` alone when the prefix does not match, so calls can be tried in turn.
bool take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// `text` must not be empty.
unsigned char takeByte(std::string_view& text) {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
}

char32_t takeCode(std::string_view& text) {
    const unsigned char lead = takeByte(text);
    // The leading ones give the length. 0xC3 0xA9 has two: 3 from the first byte, shifted by 6 and
    // joined with 0x29, makes 0xE9, é.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in `text` and is read afresh as the next letter.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        code = code << 6 | (takeByte(text) & 0x3F);
    }
    return code;
}

}  // namespace

std::vector<Letter> parseLetters(std::string_view text) {
    std::vector<Letter> letters;
    bool bold = false;
    while (!text.empty()) {
        if (take(text, kBoldOn)) {
            bold = true;
        } else if (take(text, kBoldOff)) {
            bold = false;
        } else if (take(text, kGap)) {
            letters.push_back({' ', bold});
        } else {
            letters.push_back({takeCode(text), bold});
        }
    }
    return letters;
}

std::string withoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // A gap vanishes here, where `parseLetters` makes it a space.
        if (take(text, kBoldOn) || take(text, kBoldOff) || take(text, kGap)) continue;
        plain += static_cast<char>(takeByte(text));
    }
    return plain;
}

char32_t toUpper(char32_t code) {
    if (code == U'œ') return U'Œ';
    // ÷ lies among the small letters and would turn into ×.
    const bool isLower = (code >= 'a' && code <= 'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
    return isLower ? code - ('a' - 'A') : code;
}

}  // namespace engine
