/*
 * Draws the corner of a rounded shape from each pixel's distance to its edge, and keeps it in the
 * atlas under its spec. `find` draws at the first request, and the atlas's `clearing` forgets
 * every corner.
 */
#include "engine/ui/paint/CornerCache.h"

namespace engine {

namespace {

/// Positive outside. `point` counts from where the two edges would meet.
float distanceToEdge(Vec2 point, float radius) {
    const Vec2 fromCentre = point + radius;
    // Beside the arc, the nearer straight edge decides: with a radius of 10, the point (-3, -40)
    // gives 7 + 0 - 10 = -3, which is 3 inside.
    return glm::length(glm::max(fromCentre, 0.F)) + std::min(std::max(fromCentre.x, fromCentre.y), 0.F) - radius;
}

float opacityAt(const CornerSpec& spec, float distance) {
    const float inner = spec.depth > 0 ? clamp01(distance + spec.depth + 0.5F) : 1;
    if (spec.spread <= 0) return inner * clamp01(0.5F - distance);
    const float left = inverseLerp(spec.spread, -spec.depth, distance);
    return inner * left * left;
}

Bitmap drawCorner(const CornerSpec& spec) {
    Bitmap bitmap(glm::ivec2(static_cast<int>(spec.inside() + spec.outside())));
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            const Vec2 point = Vec2(x, bitmap.size.y - 1 - y) + 0.5F - spec.inside();
            const float opacity = opacityAt(spec, distanceToEdge(point, spec.radius));
            bitmap.at(x, y) = Bitmap::Pixel(static_cast<std::uint8_t>(std::lround(opacity * 255)));
        }
    }
    return bitmap;
}

}  // namespace

CornerCache::CornerCache(Atlas& atlas) : atlas_(atlas) {
    atlas.clearing.subscribe(*this, [this] { corners_.clear(); });
}

Region CornerCache::find(const CornerSpec& spec) {
    if (const auto found = corners_.find(spec); found != corners_.end()) return found->second;
    const Region region = atlas_.add(drawCorner(spec));
    // Stored only after `add`, which may clear the atlas and with it `corners_`.
    return corners_[spec] = region;
}

}  // namespace engine
