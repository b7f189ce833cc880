#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphics/Graphic.h"

namespace engine {

struct TextBlock;

/// UTF-8 text in its widget's rectangle, with line breaks and <b>bold</b> runs. Lengths are in canvas units.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 28;
    Anchors align;
    bool bold = false;
    bool uppercase = false;
    bool wrap = false;
    /// Makes the letters smaller until they fit the rectangle.
    bool shrink = true;
    /// Gives every digit the same width, so that a running number stands still.
    bool tabular = false;
    /// In parts of the font size.
    float lineHeight = 1.2F;
    float letterSpacing = 0;
    float outline = 0;
    Color outlineColor{0.07F, 0.15F, 0.25F, 1};
    /// How far a copy drops below the letters.
    float shadow = 0;
    Color shadowColor{0.02F, 0.07F, 0.16F, 0.45F};

    void setText(std::string value) { text = std::move(value); }
    void setFontSize(float size) { fontSize = size; }
    /// Without its tags.
    std::string plainText() const;
    void paint(Painter& painter) override;

protected:
    bool blocksByDefault() const override { return false; }

private:
    std::shared_ptr<TextBlock> block_;
};

}  // namespace engine
