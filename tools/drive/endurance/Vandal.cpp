/*
 * Turns the contents of one save file into a damaged copy, drawing every choice from the seeded
 * random numbers, so the same seed and the same calls give the same damage. `damage` either spoils
 * the raw bytes or parses the JSON and harms what is inside it. The byte harm also serves for the
 * text under "data", and absurd values go into members and into pieces of text alike.
 */
#include "tools/drive/endurance/Vandal.h"

namespace drive {
namespace {

constexpr int kMostHarms = 6;
constexpr int kByteValues = 256;
constexpr const char* kSeparators = "_|:";
constexpr int kAbsurdWholes[] = {-1, 0, 1, 2, 3, 7, 99, -99, 65'536, INT_MAX, INT_MAX - 1, INT_MIN};
constexpr double kAbsurdDecimals[] = {-1e30, 1e30, 0.001, 0.5, -0.5, 3e9};
const std::string kAbsurdTexts[] = {"",
                                    "T",
                                    "nan",
                                    "-",
                                    "{}",
                                    "%s%n",
                                    "<b>",
                                    "\xF0\x9F\x9B\xA9",
                                    "13/32/9999 25:61:61 PM",
                                    "12/31/9999 11:59:59 PM",
                                    "99999999999999999999",
                                    std::string(5000, 'W')};

}  // namespace

std::string Vandal::damage(const std::string& contents) {
    // Most harm to the bytes only breaks the JSON, so two files in three are harmed inside it.
    if (anyIndex(3) == 0) return damageBytes(contents);
    Json file = Json::parse(contents).value();
    if (const auto text = file["data"].text()) {
        return file.set("data", anyIndex(3) == 0 ? damageBytes(*text) : damagePieces(*text)).dump();
    }
    // Walks a copy of the members, since `set` changes the file during the loop. Each has one
    // chance in three, so a file may come through with none replaced.
    for (const Json::Member& member : Json::Members(file.members())) {
        if (anyIndex(3) == 0) file.set(member.name, absurdValue());
    }
    return file.dump();
}

std::string Vandal::damageBytes(std::string bytes) {
    enum Harm { Empty, Cut, ZeroTail, Repeat, Scatter, Count };
    // Lies below the size, so a cut loses at least one byte. With 10 bytes and place 4, `Cut`
    // leaves 4, `ZeroTail` leaves 4 and six zeros, and `Repeat` gives 16.
    const std::size_t place = anyIndex(bytes.size());
    switch (anyIndex(Count)) {
        case Empty:
            return "";
        case Cut:
            return bytes.substr(0, place);
        case ZeroTail:
            return bytes.substr(0, place) + std::string(bytes.size() - place, '\0');
        case Repeat:
            return bytes + bytes.substr(place);
        default:
            for (int harm = anyIndex(kMostHarms); harm >= 0; --harm) {
                bytes[anyIndex(bytes.size())] = static_cast<char>(anyIndex(kByteValues));
            }
            return bytes;
    }
}

std::string Vandal::damagePieces(std::string text) {
    for (int harm = anyIndex(kMostHarms); harm >= 0; --harm) {
        // With no separator at or before the chosen index, `npos + 1` wraps to 0, the start of the
        // text. In "ab_cd|ef", index 4 gives start 3, and "cd" is replaced.
        const std::size_t start = text.find_last_of(kSeparators, anyIndex(text.size())) + 1;
        const Json value = absurdValue();
        // For the last piece the length reaches past the end, where `replace` stops. Texts go in
        // without their JSON quotes.
        text.replace(start, text.find_first_of(kSeparators, start) - start, value.text().value_or(value.dump()));
    }
    return text;
}

Json Vandal::absurdValue() {
    if (anyIndex(3) > 0) return kAbsurdWholes[anyIndex(std::size(kAbsurdWholes))];
    if (anyIndex(2) > 0) return kAbsurdDecimals[anyIndex(std::size(kAbsurdDecimals))];
    return kAbsurdTexts[anyIndex(std::size(kAbsurdTexts))];
}

}  // namespace drive
