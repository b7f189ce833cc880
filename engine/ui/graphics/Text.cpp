/*
 * Draws a text as textured quads, one for each letter that has a picture. `paint` lays the text
 * out in `block_`, then `paintLetters` reads that block once for each pass: shadow, outline and
 * the letters themselves. Letters that match the screen's pixels are snapped to them, and others
 * go through the painter's axes.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/reflect/Register.h"
#include "engine/ui/paint/Painter.h"

namespace engine {

namespace {

/// In pixels; larger letters are stretched.
constexpr float kLargestGlyph = 256;

/// Whether the letters land on the screen pixel for pixel.
bool isPixelAligned(const Painter& painter, float rasterScale) {
    // The axes, once divided by the raster scale, must be close to the identity, so turned or
    // skewed text fails.
    constexpr float kTolerance = 0.002F;
    const glm::mat2 error = painter.state.axes / rasterScale - glm::mat2(1);
    return glm::length(error[0]) + glm::length(error[1]) < kTolerance;
}

/// Moves `pen` to a whole pixel, and returns the phase that makes up for it.
int snap(Vec2& pen) {
    // Rounding to a phase comes before the floor, so the phase stays below `kPhases`. If there
    // were 4 phases, x = 10.3 would give 41, so pixel 10 and phase 1, and x = 10.9 would give
    // pixel 11 and phase 0.
    const float phases = std::round(pen.x * GlyphSpec::kPhases);
    pen = {std::floor(phases / GlyphSpec::kPhases), std::round(pen.y)};
    return static_cast<int>(phases - pen.x * GlyphSpec::kPhases);
}

void addGlyph(Painter& painter, const GlyphSpec& spec, Vec2 pen, const glm::mat2& axes, Vec4 color) {
    const GlyphCache::Glyph& glyph = painter.glyphs().find(spec);
    if (!glyph.region.texture) return;
    const auto corner = [&](Vec2 part) {
        return PaintVertex{pen + axes * glyph.box.at(part), glyph.region.uv.at(part), color};
    };
    painter.useTexture(glyph.region.texture);
    painter.addQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

}  // namespace

REGISTER(Text) {
    BASE(Graphic);
    FIELDS(text, fontSize, align, bold, uppercase, wrap, shrink, tabular, lineHeight, letterSpacing, outline,
           outlineColor, shadow, shadowColor);
}

std::string Text::plainText() const {
    return withoutTags(text);
}

void Text::paint(Painter& painter) {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    block_.set(text, *this, bounds());
    // Drawn from back to front. Both extra passes multiply in the text's own alpha, so they fade
    // along with it.
    if (shadow > 0) paintLetters(painter, shadowColor.withAlpha(shadowColor.a * color.a), outline, shadow);
    if (outline > 0) paintLetters(painter, outlineColor.withAlpha(outlineColor.a * color.a), outline, 0);
    paintLetters(painter, color, 0, 0);
}

void Text::paintLetters(Painter& painter, Color ink, float outlineWidth, float drop) const {
    const float wanted = block_.fontSize() * painter.rasterScale();
    const float size = std::clamp(std::round(wanted), 1.F, kLargestGlyph);
    // Taken from the rounded size: a font of 20 at a raster scale of 1.52 wants 30.4 pixels, gets
    // 30, and so has 1.5 pixels to a unit. Unaligned text divides its axes by this to return to
    // the right size.
    const float pixelsPerUnit = size / block_.fontSize();
    const bool isAligned = wanted <= kLargestGlyph && isPixelAligned(painter, painter.rasterScale());
    const glm::mat2 axes = isAligned ? glm::mat2(1) : painter.state.axes / pixelsPerUnit;
    const Vec4 shaded = painter.shaded(ink);
    for (const Letter& letter : block_.letters()) {
        GlyphSpec spec{letter.code, letter.bold, static_cast<int>(size),
                       static_cast<int>(outlineWidth * pixelsPerUnit * 4)};
        Vec2 pen = painter.toScreen(letter.position - Vec2(0, drop));
        if (isAligned) spec.phase = snap(pen);
        addGlyph(painter, spec, pen, axes, shaded);
    }
}

void writeOn(Ref<Text> label, std::string text) {
    if (label) label->text = std::move(text);
}

void writeAll(const std::vector<Ref<Text>>& labels, const std::string& text) {
    for (const Ref<Text>& label : labels) writeOn(label, text);
}

}  // namespace engine
