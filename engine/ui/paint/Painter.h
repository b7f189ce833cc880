#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/gl/Geometry.h"
#include "engine/ui/paint/CornerCache.h"
#include "engine/ui/paint/GlyphCache.h"
#include "engine/ui/paint/PictureCache.h"

namespace engine {

class Transform;

/// A corner of a triangle: a point in pixels and a premultiplied colour.
struct PaintVertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
};

/// How the object being drawn maps to the screen, and how its colours are changed.
struct PaintState {
    glm::mat2 axes{1};
    Vec2 origin;
    float alpha = 1;
    float brightness = 1;
    float saturation = 1;
    std::size_t clipCount = 0;
};

/// Gathers the interface's triangles into few draw calls. Clipping is done here rather than by the graphics device,
/// so masks and fills end no batch and cost nothing per pixel. It exists only where there is a picture.
class Painter : public Tracked {
public:
    /// Puts the state back as it was when this goes.
    class Saved {
    public:
        explicit Saved(Painter& painter) : painter_(painter), state_(painter.state) {}
        ~Saved() { painter_.state = state_; }

    private:
        Painter& painter_;
        PaintState state_;
    };

    PaintState state;

    Painter();

    void begin(Vec2 screenSize);
    void flush();

    /// Goes from the parent's space into that of `child`.
    void enter(const Transform& child);
    void moveBy(Vec2 offset) { state.origin = toScreen(offset); }
    void scaleAbout(Vec2 point, float scale);
    /// Drops what lies behind the line through `point` that faces `normal`.
    void clipBehind(Vec2 point, Vec2 normal);
    void clipTo(const Bounds2& box);

    Vec2 toScreen(Vec2 point) const { return state.origin + state.axes * point; }
    /// Pixels to a unit.
    float scale() const;
    /// The same in coarse steps, for making letters and icons: one that pulses is not made anew for every frame.
    float rasterScale() const;
    /// False when nothing of `box` can be seen.
    bool mayShow(const Bounds2& box) const;
    /// `color` as the state changes it, premultiplied.
    Vec4 shaded(Color color) const;

    /// What the next triangles are drawn with; null is plain colour.
    void useTexture(const gl::Texture* texture);
    /// Prepares for plain colour over about that many pixels, and returns the `uv` to give its vertices.
    Vec2 usePlainColor(float pixels);
    /// The corners go round a convex shape.
    void addQuad(const PaintVertex& a, const PaintVertex& b, const PaintVertex& c, const PaintVertex& d);

    PictureCache& pictures() { return pictures_; }
    CornerCache& corners() { return corners_; }
    GlyphCache& glyphs() { return glyphs_; }

private:
    struct ClipLine {
        Vec2 normal;
        float offset;

        float distanceTo(Vec2 point) const { return glm::dot(normal, point) - offset; }
    };

    std::span<const ClipLine> clipLines() const { return {clips_.data(), state.clipCount}; }
    void cutPolygon(const ClipLine& line);

    Atlas atlas_;
    PictureCache pictures_{atlas_};
    CornerCache corners_{atlas_};
    GlyphCache glyphs_{atlas_};
    gl::Geometry geometry_;
    Vec2 screenSize_;
    float canvasScale_ = 1;
    const gl::Texture* texture_ = nullptr;
    std::vector<ClipLine> clips_;
    std::vector<PaintVertex> vertices_, polygon_, cut_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
