#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

struct View;

/// The pictures that a sprite can have. `Arrow` points up.
enum class SpriteShape { Square, Disc, Glow, Ring, Arrow, Star, Drop, Band };
inline constexpr int kSpriteShapeCount = 8;

/// A sprite's colour, and how it meets what is behind it: from 0 (covers it) to 1 (only adds light).
struct Ink {
    Color color;
    float additive = 0;
};

struct RibbonPoint {
    Vec3 position;
    float width = 1;
    Color color;
};

/// Unlit, blended quads in world space, drawn in the order they came and in one call.
class SpriteBatch {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        PackedColor premultiplied;
    };

    void clear() { corners_.clear(); }
    /// `right` and `up` lead from the centre to the edges.
    void addQuad(Vec3 center, Vec3 right, Vec3 up, SpriteShape shape, const Ink& ink);
    /// Turned to the viewer.
    void addBillboard(const View& view, Vec3 center, float size, SpriteShape shape, const Ink& ink, float degrees = 0);
    /// Stretched from one point to another, and turned about that line to the viewer.
    void addStreak(const View& view, Vec3 from, Vec3 to, float width, SpriteShape shape, const Ink& ink);
    /// A band through the points that is turned to the viewer; a `soft` one fades towards its edges.
    void addRibbon(const View& view, std::span<const RibbonPoint> points, bool soft, float additive = 0);

    /// Six to a quad.
    const std::vector<Corner>& corners() const { return corners_; }

private:
    void addCorners(const Corner& a, const Corner& b, const Corner& c, const Corner& d);

    std::vector<Corner> corners_;
};

}  // namespace engine
