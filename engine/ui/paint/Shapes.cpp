/*
 * Draws solid shapes, lines and shadows from one small picture of a corner, stretched over slices
 * of the box. The three free functions differ in the depth and spread they hand to `SlicedShape`.
 * Its constructor turns these into a `CornerSpec` in pixels, and `draw` finds the picture, cuts
 * the box along both axes and adds the quads. A `Wash` colours each vertex, so gradients need no
 * picture of their own.
 */
#include "engine/ui/paint/Shapes.h"

#include "engine/ui/paint/Painter.h"

namespace engine {

namespace {

/// How far a shadow falls, in parts of its spread.
constexpr float kShadowDrop = 0.35F;
/// In pixels; a larger corner is stretched.
constexpr float kLargestCorner = 240;

/// Where a shape is cut along one axis: the point, and the place in the corner's picture (0 inside, 1 outside).
struct Cut {
    float at;
    float part;
};

/// Draws a rounded shape as four corners, four edges and, when it is solid, a middle.
class SlicedShape {
public:
    /// `depth` and `spread` are as in `CornerSpec`, but in the painter's units.
    SlicedShape(Painter& painter, const RoundedBox& shape, const Wash& wash, float depth, float spread)
        : painter_(painter), wash_(wash), box_(shape.box) {
        const float extent = std::max(shape.fittedRadius(), depth) + spread;
        // An extent of 480 units at a raster scale of 1 gets 240 / 480 = 0.5: the picture is made
        // at half size and stretched. The lower limit of 1 avoids dividing by zero for a square
        // corner.
        scale_ = std::min(painter.rasterScale(), kLargestCorner / std::max(extent, 1.F));
        // Rounds up to half pixels, 1.2 to 1.5, so a thin line never vanishes. Zero stays zero,
        // which `draw` takes to mean solid.
        const auto inPixels = [this](float length) { return std::ceil(length * scale_ * 2) / 2; };
        spec_ = {std::floor(shape.fittedRadius() * scale_), inPixels(depth), inPixels(spread)};
    }

    void draw() {
        region_ = painter_.corners().find(spec_);
        painter_.useTexture(region_.texture);
        // The picture's innermost pixel is left for the filter to read.
        const float corner = spec_.inside() - 1;
        // The edges of a hollow shape reach just past the line instead of as deep as the corner,
        // so less empty area is drawn.
        const float edge = spec_.depth > 0 ? std::min(corner, spec_.depth + 1) : corner;
        const std::array x = cuts(0, corner), y = cuts(1, corner), edgeX = cuts(0, edge), edgeY = cuts(1, edge);
        // 0 and 2 are the first cuts of the two outer slices; the slice from 1 to 2 lies between
        // the corners.
        for (const int side : {0, 2}) {
            for (const int row : {0, 2}) addSlice(x[side], x[side + 1], y[row], y[row + 1]);
            addSlice(edgeX[side], edgeX[side + 1], y[1], y[2]);
            addSlice(x[1], x[2], edgeY[side], edgeY[side + 1]);
        }
        if (spec_.depth <= 0) addMiddle({{x[1].at, y[1].at}, {x[2].at, y[2].at}});
    }

private:
    std::array<Cut, 4> cuts(int axis, float pixelsIn) const {
        // No deeper than half the box, so cuts from opposite sides meet but never cross.
        const float in = std::min(pixelsIn / scale_, box_.size()[axis] / 2);
        const float out = spec_.outside() / scale_;
        // With 10 pixels inside and 2 outside, a cut 9 pixels in lies at (10 - 9) / 12, about
        // 0.08.
        const float part = (spec_.inside() - in * scale_) / (spec_.inside() + spec_.outside());
        const float min = box_.min[axis];
        const float max = box_.max[axis];
        return {{{min - out, 1}, {min + in, part}, {max - in, part}, {max + out, 1}}};
    }

    PaintVertex vertex(Vec2 point, Vec2 uv) const {
        return {painter_.toScreen(point), uv, painter_.shaded(wash_.at(point))};
    }

    void addSlice(Cut left, Cut right, Cut bottom, Cut top) const {
        // Slices are empty when the corners take up the whole length of a side.
        if (left.at >= right.at || bottom.at >= top.at) return;
        const auto corner = [this](Cut x, Cut y) { return vertex({x.at, y.at}, region_.uv.at({x.part, y.part})); };
        painter_.addQuad(corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top));
    }

    void addMiddle(const Bounds2& middle) const {
        const Vec2 pixels = middle.size() * painter_.scale();
        if (pixels.x <= 0 || pixels.y <= 0) return;
        const Vec2 uv = painter_.usePlainColor(pixels.x * pixels.y);
        const Vec2 min = middle.min;
        const Vec2 max = middle.max;
        painter_.addQuad(vertex(min, uv), vertex({max.x, min.y}, uv), vertex(max, uv), vertex({min.x, max.y}, uv));
    }

    Painter& painter_;
    // Only a reference: the wash must live until `draw` returns. A temporary does so when both
    // calls stand in one statement.
    const Wash& wash_;
    Bounds2 box_;
    float scale_ = 1;
    CornerSpec spec_;
    Region region_;
};

}  // namespace

// Shrinking stops at half the shorter side, so the box never turns inside out: 10 by 4 shrunk by 3
// becomes 6 by 0. The radius changes by the same amount to keep the curves parallel, and one below
// zero counts as 0 in `fittedRadius`.
RoundedBox RoundedBox::grown(float by) const {
    by = std::max(by, -std::min(box.size().x, box.size().y) / 2);
    return {box.grown(by), fittedRadius() + by};
}

Color Wash::at(Vec2 point) const {
    // Must come first: `flat` sets no box to measure the point against.
    if (from == to) return from;
    return lerp(from, to,
                sideways ? inverseLerp(box.min.x, box.max.x, point.x) : inverseLerp(box.max.y, box.min.y, point.y));
}

void fillRounded(Painter& painter, const RoundedBox& shape, const Wash& wash) {
    SlicedShape(painter, shape, wash, 0, 0).draw();
}

void strokeRounded(Painter& painter, const RoundedBox& shape, float width, const Wash& wash) {
    SlicedShape(painter, shape, wash, width, 0).draw();
}

void castShadow(Painter& painter, const RoundedBox& shape, float spread, Color color) {
    const Painter::Saved saved(painter);
    const float drop = spread * kShadowDrop;
    painter.moveBy({0, -drop});
    // Moved down, the shadow shows a strip of its own inside below the shape, so it is painted
    // that deep and one unit more. A spread of 20 drops by 7 and gets a depth of 8.
    SlicedShape(painter, shape, Wash::flat(color), drop + 1, spread).draw();
}

}  // namespace engine
