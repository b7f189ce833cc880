#include "engine/ui/paint/Shapes.h"

#include "engine/ui/paint/Painter.h"

namespace engine {

namespace {

constexpr int kMostSegments = 16;
/// How far a shadow falls, in parts of its spread.
constexpr float kShadowDrop = 0.35F;

/// The vertices around a rounded box, anticlockwise from the right end of its top right corner.
class Outline {
public:
    /// `shade` gives the vertex for a point.
    template <class Shade>
    Outline(const RoundedBox& shape, int segments, Shade shade) : count_(4 * (segments + 1)) {
        const float radius = shape.fittedRadius();
        const Bounds2 centres = shape.box.grown(-radius);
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
            const int right = count_ / 4 - 1 - i + count_;
            painter.addQuad(at(left), at(left + 1), at(right - 1), at(right));
        }
    }

    void joinTo(Painter& painter, const Outline& other) const {
        for (int i = 0; i < count_; ++i) painter.addQuad(at(i), at(i + 1), other.at(i + 1), other.at(i));
    }

private:
    const PaintVertex& at(int index) const { return vertices_[index % count_]; }

    int count_;
    std::array<PaintVertex, 4 * (kMostSegments + 1)> vertices_;
};

int segmentsFor(const Painter& painter, const RoundedBox& shape) {
    constexpr float kSmoothness = 1.25F;
    const float radius = shape.fittedRadius() * painter.scale();
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(radius) * kSmoothness)), 1, kMostSegments);
}

float halfPixel(const Painter& painter) {
    return 0.5F / painter.scale();
}

float pixelsIn(const Painter& painter, const Bounds2& box) {
    return box.size().x * box.size().y * painter.scale() * painter.scale();
}

auto plainShade(const Painter& painter, const Wash& wash, Vec2 uv, float opacity) {
    return [&painter, &wash, uv, opacity](Vec2 point) {
        return PaintVertex{painter.toScreen(point), uv, painter.shaded(wash.at(point)) * opacity};
    };
}

/// `shadeWith` gives the shade for an opacity.
template <class ShadeWith>
void fillSmoothly(Painter& painter, const RoundedBox& shape, ShadeWith shadeWith) {
    const int segments = segmentsFor(painter, shape);
    const Outline inner(shape.grown(-halfPixel(painter)), segments, shadeWith(1.F));
    inner.fill(painter);
    inner.joinTo(painter, Outline(shape.grown(halfPixel(painter)), segments, shadeWith(0.F)));
}

struct Band {
    float distance;
    float opacity;
};

/// Joins outlines at those distances outside `shape`.
void drawBands(Painter& painter, const RoundedBox& shape, const Wash& wash, int segments,
               std::initializer_list<Band> bands) {
    const Vec2 uv = painter.usePlainColor(pixelsIn(painter, shape.box));
    std::optional<Outline> last;
    for (const Band& band : bands) {
        const Outline next(shape.grown(band.distance), segments, plainShade(painter, wash, uv, band.opacity));
        if (last) last->joinTo(painter, next);
        last = next;
    }
}

}  // namespace

RoundedBox RoundedBox::grown(float by) const {
    by = std::max(by, -std::min(box.size().x, box.size().y) / 2);
    return {box.grown(by), fittedRadius() + by};
}

Color Wash::at(Vec2 point) const {
    if (from == to) return from;
    return lerp(from, to,
                sideways ? inverseLerp(box.min.x, box.max.x, point.x) : inverseLerp(box.max.y, box.min.y, point.y));
}

void fillRounded(Painter& painter, const RoundedBox& shape, const Wash& wash) {
    const Vec2 uv = painter.usePlainColor(pixelsIn(painter, shape.box));
    fillSmoothly(painter, shape, [&](float opacity) { return plainShade(painter, wash, uv, opacity); });
}

void strokeRounded(Painter& painter, const RoundedBox& shape, float width, const Wash& wash) {
    const float edge = halfPixel(painter);
    width = std::max(width, 2 * edge);
    drawBands(painter, shape, wash, segmentsFor(painter, shape),
              {{edge, 0}, {-edge, 1}, {edge - width, 1}, {-edge - width, 0}});
}

void castShadow(Painter& painter, const RoundedBox& shape, float spread, Color color) {
    const Painter::Saved saved(painter);
    const float drop = spread * kShadowDrop;
    painter.moveBy({0, -drop});
    drawBands(painter, shape, Wash::flat(color), segmentsFor(painter, shape),
              {{-drop - 1, 1}, {spread / 3, 0.28F}, {spread, 0}});
}

void fillPicture(Painter& painter, const RoundedBox& shape, const Wash& wash, const Region& region,
                 const Bounds2& whole) {
    painter.useTexture(region.texture);
    const auto shadeWith = [&](float opacity) {
        return [&, opacity](Vec2 point) {
            return plainShade(painter, wash, region.uv.at((point - whole.min) / whole.size()), opacity)(point);
        };
    };
    if (shape.radius > 0) return fillSmoothly(painter, shape, shadeWith);

    // On whole pixels, an icon made for its size is copied sharp.
    const Painter::Saved saved(painter);
    const Bounds2& box = shape.box;
    painter.state.origin += glm::round(painter.toScreen(box.min)) - painter.toScreen(box.min);
    const auto shade = shadeWith(1.F);
    painter.addQuad(shade(box.min), shade(box.at({1, 0})), shade(box.max), shade(box.at({0, 1})));
}

}  // namespace engine
