/*
 * Builds curves from keys and evaluates them as cubic pieces, each shaped by the values and slopes
 * of the two keys around the time asked for.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {
namespace {

float slopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

}  // namespace

Curve Curve::through(std::vector<Key> points) {
    const std::size_t count = points.size();
    for (std::size_t i = 0; count > 1 && i < count; ++i) {
        // An end key has a segment on one side only, which then counts as both, so the key takes
        // that segment's slope. Inner slopes of 1 and 3 give 1.5, and slopes of opposite sign give
        // 0, a flat peak.
        const std::size_t incoming = std::max<std::size_t>(i, 1);
        const std::size_t outgoing = std::min(i + 1, count - 1);
        const float before = slopeBetween(points[incoming - 1], points[incoming]);
        const float after = slopeBetween(points[outgoing - 1], points[outgoing]);
        // The harmonic mean is small enough that the cubic stays between its keys.
        points[i].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return Curve(std::move(points));
}

Curve Curve::constant(float value) {
    return Curve({Key{0, value, 0}});
}

Curve Curve::linear() {
    return Curve({{0, 0, 1}, {1, 1, 1}});
}

Curve Curve::easeIn() {
    // With these slopes the cubic reduces to t * t.
    return Curve({{0, 0, 0}, {1, 1, 2}});
}

Curve Curve::easeOut() {
    return Curve({{0, 0, 2}, {1, 1, 0}});
}

Curve Curve::easeInOut() {
    return Curve({{0, 0, 0}, {1, 1, 0}});
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    // The first key strictly later than `time`, so `span` below is above zero even when keys share
    // a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time while `t` runs 0..1, hence the factor `span`.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slope) +
           t * t * ((1 + 2 * rest) * next->value - rest * span * next->slope);
}

}  // namespace engine
