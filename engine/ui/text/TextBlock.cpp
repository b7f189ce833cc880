/*
 * Sets a text in a box: `set` reads the letters, breaks them into lines, shrinks the font until
 * they fit, then places those that can be seen. Line widths hold for one font size, so lines are
 * broken anew after each change of `fontSize_`, and placing comes last.
 */
#include "engine/ui/text/TextBlock.h"

#include "engine/ui/text/Typeface.h"

namespace engine {

namespace {
constexpr float kSmallestFont = 9;
constexpr float kShrinkStep = 0.95F;
}  // namespace

void TextBlock::set(const std::string& text, const TextStyle& style, const Bounds2& box) {
    if (text == text_ && style == style_ && box == box_) return;
    text_ = text;
    style_ = style;
    box_ = box;
    readLetters();

    fontSize_ = style.fontSize;
    // Each round takes off 5 percent. The limit is tested before the step, so 9.2 may still become
    // 8.74.
    for (breakLines(); style.shrink && !fits() && fontSize_ > kSmallestFont; breakLines()) fontSize_ *= kShrinkStep;

    placed_.clear();
    const float top = box.min.y + (box.size().y - height()) * style.align.middle().y + height();
    // Centres the capitals in the first line: at size 20 with a cap height of 0.7 the baseline
    // lies 17 below the top, with 3 free above and below.
    float baseline = top - fontSize_ * (1 + service<Typeface>().capHeight()) / 2;
    for (const Line& line : lines_) {
        placeLine(line, baseline);
        baseline -= fontSize_ * style.lineHeight;
    }
}

void TextBlock::readLetters() {
    letters_ = parseLetters(text_);
    for (Letter& letter : letters_) {
        letter.bold |= style_.bold;
        if (style_.uppercase) letter.code = toUpper(letter.code);
    }
}

float TextBlock::advanceOf(const Letter& letter) const {
    const bool isEvenDigit = style_.tabular && letter.code >= '0' && letter.code <= '9';
    return (service<Typeface>().advance(isEvenDigit ? '0' : letter.code, letter.bold) + style_.letterSpacing) *
           fontSize_;
}

// Breaks at the last space before the overflow. That line was copied before the space was added,
// so its width leaves the space out. A word with no space before it stays whole, however wide.
TextBlock::Line TextBlock::lineFrom(std::size_t begin) const {
    Line line{begin, begin, 0};
    std::optional<Line> atLastSpace;
    for (; line.end < letters_.size() && letters_[line.end].code != '\n'; ++line.end) {
        if (letters_[line.end].code == ' ') atLastSpace = line;
        line.width += advanceOf(letters_[line.end]);
        if (style_.wrap && atLastSpace && line.width > box_.size().x) return *atLastSpace;
    }
    return line;
}

void TextBlock::breakLines() {
    lines_.clear();
    // Skips the space or line feed that ended the line, so neither starts the next one.
    for (std::size_t begin = 0; begin < letters_.size(); begin = lines_.back().end + 1)
        lines_.push_back(lineFrom(begin));
}

float TextBlock::height() const {
    // Only the steps between lines count `lineHeight`: three lines at size 20 and 1.2 take 20 *
    // 3.4 = 68.
    return fontSize_ * (1 + style_.lineHeight * (static_cast<float>(lines_.size()) - 1));
}

bool TextBlock::fits() const {
    // A rectangle without a size only marks a point, and sets no limit.
    const Vec2 room = box_.size();
    const bool isTooWide = std::ranges::any_of(lines_, [&](const Line& line) { return line.width > room.x; });
    return (room.x <= 0 || !isTooWide) && (room.y <= 0 || height() <= room.y);
}

void TextBlock::placeLine(const Line& line, float baseline) {
    float pen = box_.min.x + (box_.size().x - line.width) * style_.align.middle().x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const Letter& letter = letters_[i];
        // What spacing and even digits add to the letter's own width; half goes on each side,
        // which centres a narrow 1.
        const float spare = advanceOf(letter) - service<Typeface>().advance(letter.code, letter.bold) * fontSize_;
        if (letter.code > ' ') placed_.push_back({letter.code, letter.bold, {pen + spare / 2, baseline}});
        pen += advanceOf(letter);
    }
}

}  // namespace engine
