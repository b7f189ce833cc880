/*
 * Paints a rectangle or a picture with optional shading, shadow, border, lip and partial fill.
 * `paint` settles how much is shown: a full image is painted directly, a straight fill is
 * shortened or clipped, and a radial fill is painted in up to two clipped passes. Each way ends in
 * `paintWhole`, which picks panel or picture and lays the border on top. The same fields also tell
 * other code whether the image stops the pointer or hides what is behind it.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/reflect/Register.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/PictureShape.h"

namespace engine {

namespace {

constexpr float kFaintest = 0.05F;
constexpr float kLipDarkness = 0.34F;
/// Shadows lean towards blue, which keeps warm colours from turning muddy.
constexpr Color kShadeTone{0.08F, 0.08F, 0.24F};
constexpr Color kGleam{1, 1, 1, 0.4F};
constexpr float kGleamWidth = 2;

Color towards(Color color, Color tone, float amount) {
    // The tone takes on the colour's own alpha, so shading does not change how transparent it is.
    return lerp(color, tone.withAlpha(color.a), amount);
}

/// Where a picture of that shape lies when it is fitted to `box`.
Bounds2 fitted(const Bounds2& box, Vec2 shape, Image::Fit fit) {
    if (fit == Image::Fit::stretch) return box;
    const Vec2 scales = box.size() / shape;
    // A shape of 200 by 100 in a box of 100 by 100 gives scales of 0.5 and 1. Cover takes 1 and
    // spills over the sides at 200 by 100; contain takes 0.5 and leaves bare strips at 100 by 50.
    const float scale = fit == Image::Fit::cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
    return Bounds2::around(box.centre(), shape * scale);
}

}  // namespace

REGISTER(Graphic) {
    BASE(Element);
    FIELDS(color);
    METHODS(setColor, setAlpha);
}

REGISTER_ENUM(Image::Fit, contain, cover, stretch);
REGISTER_ENUM(Image::Fill, right, left, up, down, clockwise, anticlockwise);

REGISTER(Image) {
    BASE(Graphic);
    FIELDS(picture, fit, radius, shade, fadeTo, fadeSideways, border, borderColor, lip, shadow, shadowColor, fill,
           fillAmount);
    METHODS(setPicture, setFillAmount);
}

bool Image::fillsItsRectangle() const {
    return !picture || fit == Fit::cover;
}

bool Image::blocksByDefault() const {
    return fillsItsRectangle() && color.a > kFaintest;
}

bool Image::isOpaque() const {
    // Both ends of the fade must be solid; without `fadeTo` the colour stands for both.
    return fillsItsRectangle() && fillAmount >= 1 && color.a >= 1 && fadeTo.value_or(color).a >= 1;
}

void Image::paint(Painter& painter) {
    const Vec2 size = bounds().size();
    if (fillAmount <= 0 || size.x <= 0 || size.y <= 0) return;
    if (fillAmount >= 1) return paintWhole(painter);
    if (fill == Fill::clockwise || fill == Fill::anticlockwise) return paintRadially(painter);
    const Painter::Saved saved(painter);
    // Only a picture is clipped here, as `paintPanel` shortens its own shape. `saved` takes the
    // clip off again at the end.
    if (picture) painter.clipTo(filledPart());
    paintWhole(painter);
}

Bounds2 Image::filledPart() const {
    Bounds2 part = bounds();
    // At 200 wide and filled to 0.25 towards the right, 150 is missing and the left 50 remain.
    // Radial fills match none of the cases below and keep the whole bounds.
    const Vec2 missing = part.size() * (1 - clamp01(fillAmount));
    if (fill == Fill::right) part.max.x -= missing.x;
    if (fill == Fill::left) part.min.x += missing.x;
    if (fill == Fill::up) part.max.y -= missing.y;
    if (fill == Fill::down) part.min.y += missing.y;
    return part;
}

void Image::paintRadially(Painter& painter) const {
    const float way = fill == Fill::clockwise ? 1.F : -1.F;
    // The heading of a clock hand that starts at the top: (1, 0) at 0 turns and (0, -1) at a
    // quarter, for clockwise.
    const auto ahead = [way](float turns) { return Vec2(way * std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns)); };
    // Two straight cuts leave half a turn at most.
    for (float from = 0; from < fillAmount; from += 0.5F) {
        const Painter::Saved saved(painter);
        painter.clipBehind(bounds().centre(), ahead(from));
        // The first cut drops what lies before the start of the slice, the second what lies past
        // its end. At 0.75 the passes cover 0 to 0.5 and 0.5 to 0.75.
        painter.clipBehind(bounds().centre(), -ahead(std::min(fillAmount, from + 0.5F)));
        paintWhole(painter);
    }
}

void Image::paintWhole(Painter& painter) const {
    picture ? paintPicture(painter) : paintPanel(painter);
    // The border of a panel follows its shortened shape, while that of a picture runs round the
    // whole bounds and is cut by the clip.
    if (border > 0)
        strokeRounded(painter, {picture ? bounds() : filledPart(), radius}, border, Wash::flat(borderColor));
}

Wash Image::washOver(const Bounds2& box) const {
    const Color end = fadeTo.value_or(color);
    return {towards(color, {}, shade), towards(end, kShadeTone, shade / 3), box, fadeSideways};
}

void Image::paintPanel(Painter& painter) const {
    // A bar is shortened rather than cut, which keeps its round end.
    RoundedBox shape{filledPart(), radius};
    // A clear colour still paints when there is a fade, since the other end may be visible.
    if (color.a <= 0 && !fadeTo) return;
    // Cast before the lip raises the bottom of the shape, so the shadow belongs to panel and lip
    // together.
    if (shadow > 0) castShadow(painter, shape, shadow, shadowColor.withAlpha(shadowColor.a * color.a));
    if (lip > 0) {
        RoundedBox edge = shape;
        // Only a low band is painted behind the face. With a box from 0 to 60, a lip of 4 and a
        // radius of 10, the band ends at 24. Its own round top starts at 14, just where the lower
        // corners of the raised face end, so it stays hidden.
        edge.box.max.y = std::min(edge.box.max.y - lip, edge.box.min.y + lip + 2 * radius);
        fillRounded(painter, edge, Wash::flat(towards(fadeTo.value_or(color), kShadeTone, kLipDarkness)));
        shape.box.min.y += lip;
    }
    fillRounded(painter, shape, washOver(shape.box));
    if (lip > 0)
        strokeRounded(painter, shape, kGleamWidth,
                      {kGleam.withAlpha(kGleam.a * color.a), kGleam.withAlpha(0), shape.box});
}

void Image::paintPicture(Painter& painter) const {
    if (color.a <= 0) return;
    const Bounds2 whole = fitted(bounds(), painter.pictures().shapeOf(*picture), fit);
    // The size asked for is that of the whole picture in raster pixels, even when cover shows just
    // a part of it.
    const Region region = painter.pictures().regionOf(*picture, whole.size() * painter.rasterScale());
    const Bounds2 shown = fit == Fit::cover ? bounds() : whole;
    if (shadow > 0) {
        // The block ends the move before the picture itself is painted.
        const Painter::Saved saved(painter);
        painter.moveBy({0, -shadow});
        fillPicture(painter, {shown, radius}, Wash::flat(shadowColor.withAlpha(shadowColor.a * color.a)), region,
                    whole);
    }
    fillPicture(painter, {shown, radius}, washOver(shown), region, whole);
}

}  // namespace engine
