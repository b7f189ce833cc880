#pragma once

#include <string>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// UTF-8 text in its widget's rectangle, with line breaks and <b>bold</b> runs. Lengths are in canvas units.
class Text : public Graphic, public TextStyle {
public:
    std::string text;
    float outline = 0;
    Color outlineColor{0.07F, 0.15F, 0.25F, 1};
    /// How far a copy drops below the letters.
    float shadow = 0;
    Color shadowColor{0.02F, 0.07F, 0.16F, 0.45F};

    /// Without its tags.
    std::string plainText() const;
    void paint(Painter& painter) override;

protected:
    bool blocksByDefault() const override { return false; }

private:
    void paintLetters(Painter& painter, Color ink, float outlineWidth, float drop) const;

    TextBlock block_;
};

/// Writes on a label that scene data may have left out.
void writeOn(Ref<Text> label, std::string text);
void writeAll(const std::vector<Ref<Text>>& labels, const std::string& text);

}  // namespace engine
