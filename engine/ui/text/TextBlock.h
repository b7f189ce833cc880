#pragma once

#include "engine/ui/layout/Bounds2.h"
#include "engine/ui/text/Letters.h"

namespace engine {

/// How a text is set in its rectangle.
struct TextStyle {
    float fontSize = 28;
    Anchors align;
    bool bold = false;
    bool uppercase = false;
    bool wrap = false;
    /// Makes the letters smaller until they fit the rectangle.
    bool shrink = true;
    /// Gives every digit the same width, so that a running number stands still.
    bool tabular = false;
    /// These two are in parts of the font size.
    float lineHeight = 1.2F;
    float letterSpacing = 0;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A text broken into lines, with each letter in its place.
class TextBlock {
public:
    /// Does nothing when all is as it was the last time.
    void set(const std::string& text, const TextStyle& style, const Bounds2& box);

    /// Those that leave a mark.
    const std::vector<Letter>& letters() const { return placed_; }
    /// After shrinking.
    float fontSize() const { return fontSize_; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
    };

    void readLetters();
    float advanceOf(const Letter& letter) const;
    Line lineFrom(std::size_t begin) const;
    void breakLines();
    float height() const;
    bool fits() const;
    void placeLine(const Line& line, float baseline);

    std::string text_;
    TextStyle style_;
    Bounds2 box_;
    float fontSize_ = 0;
    std::vector<Letter> letters_, placed_;
    std::vector<Line> lines_;
};

}  // namespace engine
