/*
 * Turns sprites into world-space triangles with premultiplied colours. Billboards and streaks are
 * culled against the view, then pass through `addQuad`; ribbons work out their own corners, and
 * both ways end in `addCorners`. What is turned to the viewer is turned for the view it was given,
 * so a batch that holds such sprites suits that view alone.
 */
#include "engine/render/SpriteBatch.h"

#include "engine/Engine.h"
#include "engine/render/View.h"

namespace engine {
namespace {

// Scales alpha by the part that is not additive. White at alpha 0.5 gives 0.5 for its colours, and
// an alpha of 0.5 with `additive` 0 or of 0 with `additive` 1, which under premultiplied blending
// leaves what is behind uncovered.
PackedColor premultiplied(const Ink& ink) {
    const Color color = ink.color;
    return Color{color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - ink.additive)};
}

/// The shapes lie side by side in one texture; `x` and `y` run from -1 to 1 across one.
Vec2 uvOf(SpriteShape shape, float x, float y) {
    // These two are the same from side to side.
    if (shape == SpriteShape::Square || shape == SpriteShape::Band) x = 0;
    // The order of the enum is the order in the texture: the middle of `Disc`, number 1, is at (1
    // + 0.5) / 8 = 0.1875.
    return {(static_cast<float>(shape) + (x + 1) / 2) / kSpriteShapeCount, (y + 1) / 2};
}

// The direction at right angles to both `along` and the line of sight, which in an orthographic
// view is the same at every point.
Vec3 acrossView(const View& view, Vec3 point, Vec3 along) {
    return normalized(glm::cross(along, view.orthographic ? view.forward() : point - view.position));
}

}  // namespace

REGISTER_ENUM(SpriteShape, Square, Disc, Glow, Ring, Arrow, Star, Drop, Band);

// Expects the corners in order around the quad, and splits it along the line from `a` to `c`.
void SpriteBatch::addCorners(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    corners_.insert(corners_.end(), {a, b, c, a, c, d});
}

void SpriteBatch::addQuad(Vec3 center, Vec3 right, Vec3 up, SpriteShape shape, const Ink& ink) {
    if (ink.color.a <= 0) return;
    const PackedColor color = premultiplied(ink);
    const auto corner = [&](float x, float y) { return Corner{center + right * x + up * y, uvOf(shape, x, y), color}; };
    addCorners(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
}

void SpriteBatch::addBillboard(const View& view, Vec3 center, float size, SpriteShape shape, const Ink& ink,
                               float degrees) {
    // A quad reaches about 0.71 of `size` from its centre, so this radius covers it at any angle.
    if (!view.frustum.sees(center, size)) return;
    const Quat facing = degrees == 0 ? view.rotation : view.rotation * angleAxis(degrees, kForward);
    addQuad(center, facing * kRight * (size / 2), facing * kUp * (size / 2), shape, ink);
}

void SpriteBatch::addStreak(const View& view, Vec3 from, Vec3 to, float width, SpriteShape shape, const Ink& ink) {
    const Vec3 center = (from + to) / 2.F;
    const Vec3 half = to - center;
    if (!view.frustum.sees(center, glm::length(half) + width)) return;
    // The half length takes the place of `right`, so the shape's x axis runs along the streak.
    addQuad(center, half, acrossView(view, center, half) * (width / 2), shape, ink);
}

void SpriteBatch::addRibbon(const View& view, std::span<const RibbonPoint> points, bool soft, float additive) {
    const SpriteShape shape = soft ? SpriteShape::Band : SpriteShape::Square;
    Corner left;
    Corner right;
    for (int i = 0; i < countOf(points); ++i) {
        const RibbonPoint& point = points[i];
        // The direction at a point is taken from its neighbours on both sides, so that stretches
        // meet without a gap; the two ends use the one neighbour they have.
        const Vec3 along = points[std::min(i + 1, countOf(points) - 1)].position - points[std::max(i - 1, 0)].position;
        const Vec3 side = acrossView(view, point.position, along) * (point.width / 2);
        const PackedColor color = premultiplied({point.color, additive});
        const Corner nextLeft{point.position - side, uvOf(shape, 0, -1), color};
        const Corner nextRight{point.position + side, uvOf(shape, 0, 1), color};
        // A stretch is left out when both its ends are transparent, yet the corners still move on
        // below, so the next stretch starts in the right place.
        if (i > 0 && (point.color.a > 0 || points[i - 1].color.a > 0)) addCorners(left, nextLeft, nextRight, right);
        left = nextLeft;
        right = nextRight;
    }
}

}  // namespace engine
