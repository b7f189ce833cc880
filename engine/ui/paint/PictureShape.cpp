/*
 * Draws a picture cropped to a box, its corners rounded or square. A rounded box becomes two
 * outlines of vertices, one half a pixel inside the edge and one half a pixel outside. The inner
 * one is filled in bands, and the ring between them fades to nothing. A square box is a single
 * quad, moved onto whole pixels. Every vertex takes its place in the texture from where its point
 * lies in `whole`.
 */
#include "engine/ui/paint/PictureShape.h"

#include "engine/ui/paint/Painter.h"

namespace engine {

namespace {

// Per corner. It also sizes the vertex array: 4 * 13 = 52 at most.
constexpr int kMostSegments = 12;

/// The vertices around a rounded box, anticlockwise from the right end of its top right corner.
class Outline {
public:
    /// `shade` gives the vertex for a point.
    template <class Shade>
    Outline(const RoundedBox& shape, int segments, Shade shade) : count_(4 * (segments + 1)) {
        const float radius = shape.fittedRadius();
        const Bounds2 centres = shape.box.grown(-radius);
        // One sine and cosine serve all four corners, as the offset is turned by a quarter for
        // each. Both ends of the arc are included, hence `segments + 1` vertices.
        for (int i = 0; i <= segments; ++i) {
            const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(segments);
            const Vec2 out = Vec2(std::cos(angle), std::sin(angle)) * radius;
            vertices_[i] = shade(centres.max + out);
            vertices_[count_ / 4 + i] = shade(centres.at({0, 1}) + Vec2(-out.y, out.x));
            vertices_[count_ / 2 + i] = shade(centres.min - out);
            vertices_[count_ * 3 / 4 + i] = shade(centres.at({1, 0}) + Vec2(out.y, -out.x));
        }
    }

    /// In level bands from the top down.
    void fill(Painter& painter) const {
        for (int i = 0; i < count_ / 2 - 1; ++i) {
            const int left = count_ / 4 + i;
            // Left runs down one side while right runs back up the order of vertices. Adding
            // `count_` keeps the index from going negative, which the modulus in `at` could not
            // mend.
            const int right = count_ / 4 - 1 - i + count_;
            painter.addQuad(at(left), at(left + 1), at(right - 1), at(right));
        }
    }

    // Pairs vertices by index, so both outlines must have the same number of segments. The last
    // quad wraps round to vertex 0 and closes the ring.
    void joinTo(Painter& painter, const Outline& other) const {
        for (int i = 0; i < count_; ++i) painter.addQuad(at(i), at(i + 1), other.at(i + 1), other.at(i));
    }

private:
    const PaintVertex& at(int index) const { return vertices_[index % count_]; }

    int count_;
    std::array<PaintVertex, 4 * (kMostSegments + 1)> vertices_;
};

// Grows with the root of the radius in pixels: 16 gives 4 * 1.25 = 5 segments, while 100 gives 13,
// held to 12.
int segmentsFor(const Painter& painter, const RoundedBox& shape) {
    constexpr float kSmoothness = 1.25F;
    const float radius = shape.fittedRadius() * painter.scale();
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(radius) * kSmoothness)), 1, kMostSegments);
}

}  // namespace

void fillPicture(Painter& painter, const RoundedBox& shape, const Wash& wash, const Region& region,
                 const Bounds2& whole) {
    const auto shade = [&](Vec2 point, float opacity = 1) {
        const Vec2 uv = region.uv.at((point - whole.min) / whole.size());
        return PaintVertex{painter.toScreen(point), uv, painter.shaded(wash.at(point)) * opacity};
    };
    painter.useTexture(region.texture);
    if (shape.radius > 0) {
        // A fringe of one pixel that fades out smooths the edge.
        const float halfPixel = 0.5F / painter.scale();
        // Counted once, from the shape itself, because the two outlines differ in radius and could
        // otherwise get different counts.
        const int segments = segmentsFor(painter, shape);
        const Outline inner(shape.grown(-halfPixel), segments, shade);
        inner.fill(painter);
        return inner.joinTo(painter, Outline(shape.grown(halfPixel), segments, [&](Vec2 at) { return shade(at, 0); }));
    }
    // On whole pixels, an icon made for its size is copied sharp.
    const Painter::Saved saved(painter);
    const Bounds2& box = shape.box;
    // A corner at 10.3 moves by -0.3. This must come before the vertices are made, since `shade`
    // places them through `toScreen`.
    painter.state.origin += glm::round(painter.toScreen(box.min)) - painter.toScreen(box.min);
    painter.addQuad(shade(box.min), shade(box.at({1, 0})), shade(box.max), shade(box.at({0, 1})));
}

}  // namespace engine
