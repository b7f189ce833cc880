/*
 * Finds where a line first enters a box or a sphere, as a fraction of its length with the outward
 * normal there. A start inside or on the surface gives no hit, while an end on it counts.
 */
#include "engine/physics/LineTests.h"

namespace engine {

std::optional<LineHit> lineIntoBox(Vec3 from, Vec3 to, Vec3 halfSize) {
    std::optional<LineHit> entry;
    float exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float run = to[axis] - from[axis];
        const float side = from[axis] < 0 ? -1 : 1;
        if (std::abs(from[axis]) > halfSize[axis]) {
            // Ending beyond the same face is a miss. Past this check `run` cannot be zero, so the
            // division holds.
            if (to[axis] * side > halfSize[axis]) return std::nullopt;
            const float fraction = (side * halfSize[axis] - from[axis]) / run;
            if (!entry || fraction > entry->fraction) {
                entry = LineHit{fraction};
                entry->normal[axis] = side;
            }
        }
        if (run != 0) exit = std::min(exit, (std::copysign(halfSize[axis], run) - from[axis]) / run);
    }
    return entry && entry->fraction <= exit ? entry : std::nullopt;
}

std::optional<LineHit> lineIntoSphere(Vec3 from, Vec3 to, float radius) {
    const glm::dvec3 start(from);
    const glm::dvec3 run = glm::dvec3(to) - start;
    const double outside = glm::dot(start, start) - static_cast<double>(radius) * radius;
    const double approach = -glm::dot(start, run);
    const double discriminant = approach * approach - glm::dot(run, run) * outside;
    if (outside <= 0 || approach <= 0 || discriminant < 0) return std::nullopt;

    // The smaller root, written without subtracting nearly equal numbers. From x = -3 to 1 with
    // radius 1: 8 / (12 + 4) = 0.5.
    const double fraction = outside / (approach + std::sqrt(discriminant));
    if (fraction > 1) return std::nullopt;
    return LineHit{static_cast<float>(fraction), normalized(Vec3(start + run * fraction))};
}

}  // namespace engine
