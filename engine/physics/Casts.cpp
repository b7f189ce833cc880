/*
 * Answers line, ray and box queries against the placed colliders of the physics service. Each
 * query first asks for candidates near the line or box, drops those that the mask, trigger setting
 * or doomed state rules out, and then tests the volumes themselves. Rays become lines, and both
 * box queries share one search.
 */
#include "engine/physics/Casts.h"

#include "engine/physics/Physics.h"

namespace engine {
namespace {

/// Further than any landscape reaches, and short enough to keep a hit precise.
constexpr float kLongestRay = 20'000;

bool isWanted(const Collider& collider, LayerMask mask, Triggers triggers) {
    return mask.has(collider.object().layer) && !collider.isDoomed() &&
           (triggers == Triggers::Hit || !collider.isTrigger);
}

/// Only a collider that lies across the box's surface takes the exact test.
bool boxOverlaps(Vec3 center, Vec3 halfSize, Quat rotation, const PlacedCollider& placed) {
    const auto [low, high] = placed.bounds;
    // The middle of the collider's bounds, seen from the box's own axes. The conjugate undoes the
    // rotation only if that is of unit length.
    const Vec3 middle = glm::conjugate(rotation) * ((low + high) / 2.F - center);
    const float gap = glm::length(glm::max(glm::abs(middle) - halfSize, 0.F));
    // Half the diagonal is the radius of a ball around the bounds. With half sizes of 1 and a
    // middle at (4, 5, 1), the gap is 5, so bounds with a diagonal of 8 are out of reach.
    if (gap > glm::distance(low, high) / 2) return false;
    // A volume that is not convex may have nothing at its middle, so it goes on to the exact test.
    if (gap == 0 && placed.volume.isConvex()) return true;
    Volume box({.kind = ColliderShape::Kind::Box, .size = halfSize * 2.F}, Vec3(1));
    box.place(center, rotation);
    return box.overlaps(placed.volume);
}

}  // namespace

std::optional<CastHit> castLine(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    std::optional<CastHit> nearest;
    for (const PlacedCollider* placed : service<Physics>().collidersForCasts(mask).along(from, to, mask)) {
        if (!isWanted(placed->collider, mask, triggers)) continue;
        const std::optional<LineHit> hit = placed->volume.castLine(from, to);
        if (!hit) continue;
        const float distance = glm::distance(from, to) * hit->fraction;
        // Candidates need not come in order of distance, so all are compared; at equal distance
        // the first one found stays.
        if (nearest && distance >= nearest->distance) continue;
        nearest = CastHit{placed->collider, nullptr, lerp(from, to, hit->fraction), hit->normal, distance};
    }
    // Looked up once, for the winner only.
    if (nearest) nearest->object = nearest->collider->bodyObject();
    return nearest;
}

std::optional<CastHit> castRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    // The limit also keeps an infinite `maxDistance` from producing an end point that is not a
    // number. A zero `direction` leaves a line of no length.
    return castLine(origin, origin + normalized(direction) * std::min(maxDistance, kLongestRay), mask, triggers);
}

void overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask, std::vector<Ref<Collider>>& found) {
    // Half the size of the upright box around the turned one: a cube with half sizes of 1, turned
    // 45 degrees about up, reaches 1.41 along x and z.
    const Vec3 reach = glm::abs(rotation * kRight) * halfSize.x + glm::abs(rotation * kUp) * halfSize.y +
                       glm::abs(rotation * kForward) * halfSize.z;
    // Emptied before the search, so old results are gone even when nothing is found.
    found.clear();
    for (const PlacedCollider* placed :
         service<Physics>().collidersForCasts(mask).near({center - reach, center + reach}, mask)) {
        if (isWanted(placed->collider, mask, Triggers::Hit) && boxOverlaps(center, halfSize, rotation, *placed)) {
            found.emplace_back(placed->collider);
        }
    }
}

std::vector<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    overlapBox(center, halfSize, rotation, mask, found);
    return found;
}

}  // namespace engine
