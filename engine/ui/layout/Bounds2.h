#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Node;
struct ReadContext;

/// An upright rectangle, with y up.
struct Bounds2 {
    Vec2 min;
    Vec2 max;

    static Bounds2 around(Vec2 centre, Vec2 size) { return {centre - size / 2.F, centre + size / 2.F}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.F; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right one.
    Vec2 at(Vec2 part) const { return min + size() * part; }
    Bounds2 grown(float by) const { return {min - by, max + by}; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    friend bool operator==(const Bounds2&, const Bounds2&) = default;
};

/// Written as one number, [horizontal, vertical] or [left, top, right, bottom].
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    void read(const Node& node, const ReadContext& context);
    Vec2 total() const { return {left + right, top + bottom}; }
    Bounds2 inside(const Bounds2& outer) const {
        return {outer.min + Vec2(left, bottom), outer.max - Vec2(right, top)};
    }

    friend bool operator==(const Margins&, const Margins&) = default;
};

/// A point or a span of a rectangle, in parts of its size. Written as a name ("topLeft", "fill"), [x, y] or
/// [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 min{0.5F};
    Vec2 max{0.5F};

    void read(const Node& node, const ReadContext& context);
    Vec2 middle() const { return (min + max) / 2.F; }

    friend bool operator==(const Anchors&, const Anchors&) = default;
};

}  // namespace engine
