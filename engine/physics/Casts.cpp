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

/// Leaves the hit's `object` to be filled in for the hits that are kept.
template <class Function>
void forEachHit(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers, Function function) {
    for (const PlacedCollider* placed : service<Physics>().collidersForCasts().along(from, to)) {
        if (!isWanted(placed->collider, mask, triggers)) continue;
        if (const std::optional<LineHit> hit = placed->volume.castLine(from, to)) {
            function(CastHit{placed->collider, nullptr, lerp(from, to, hit->fraction), hit->normal,
                             glm::distance(from, to) * hit->fraction});
        }
    }
}

Vec3 rayEnd(Vec3 origin, Vec3 direction, float maxDistance) {
    return origin + normalized(direction) * std::min(maxDistance, kLongestRay);
}

std::vector<Ref<Collider>> overlap(const ColliderShape& shape, Vec3 center, Quat rotation, LayerMask mask) {
    Volume volume(shape, Vec3(1));
    volume.place(center, rotation);
    std::vector<Ref<Collider>> found;
    for (const PlacedCollider* placed : service<Physics>().collidersForCasts().near(volume.bounds())) {
        if (isWanted(placed->collider, mask, Triggers::Hit) && volume.overlaps(placed->volume))
            found.emplace_back(placed->collider);
    }
    return found;
}

}  // namespace

std::optional<CastHit> castLine(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    std::optional<CastHit> nearest;
    forEachHit(from, to, mask, triggers, [&nearest](const CastHit& hit) {
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    if (nearest) nearest->object = nearest->collider->bodyObject();
    return nearest;
}

std::optional<CastHit> castRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    return castLine(origin, rayEnd(origin, direction, maxDistance), mask, triggers);
}

std::vector<CastHit> castRayAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    std::vector<CastHit> hits;
    forEachHit(origin, rayEnd(origin, direction, maxDistance), mask, Triggers::Hit, [&hits](const CastHit& hit) {
        hits.push_back(hit);
        hits.back().object = hit.collider->bodyObject();
    });
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask) {
    return overlap({.kind = ColliderShape::Kind::Box, .size = halfSize * 2.F}, center, rotation, mask);
}

std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask) {
    return overlap({.kind = ColliderShape::Kind::Sphere, .size = Vec3(radius)}, center, Quat(), mask);
}

}  // namespace engine
