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

bool overlaps(const ColliderShape& shape, Vec3 center, Quat rotation, const PlacedCollider& placed) {
    Volume volume(shape, Vec3(1));
    volume.place(center, rotation);
    return volume.overlaps(placed.volume);
}

/// Only a collider that lies across the box's surface takes the exact test.
bool boxOverlaps(Vec3 center, Vec3 halfSize, Quat rotation, const PlacedCollider& placed) {
    const auto [low, high] = placed.bounds;
    const Vec3 middle = glm::conjugate(rotation) * ((low + high) / 2.F - center);
    const float gap = glm::length(glm::max(glm::abs(middle) - halfSize, 0.F));
    if (gap > glm::distance(low, high) / 2) return false;
    if (gap == 0 && placed.volume.isConvex()) return true;
    return overlaps({.kind = ColliderShape::Kind::Box, .size = halfSize * 2.F}, center, rotation, placed);
}

template <class Test>
void findAround(Vec3 center, Vec3 reach, LayerMask mask, Test test, std::vector<Ref<Collider>>& found) {
    found.clear();
    for (const PlacedCollider* placed : service<Physics>().collidersForCasts().near({center - reach, center + reach})) {
        if (isWanted(placed->collider, mask, Triggers::Hit) && test(*placed)) found.emplace_back(placed->collider);
    }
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

void overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask, std::vector<Ref<Collider>>& found) {
    const Vec3 reach = glm::abs(rotation * kRight) * halfSize.x + glm::abs(rotation * kUp) * halfSize.y +
                       glm::abs(rotation * kForward) * halfSize.z;
    const auto test = [&](const PlacedCollider& placed) { return boxOverlaps(center, halfSize, rotation, placed); };
    findAround(center, reach, mask, test, found);
}

std::vector<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask) {
    std::vector<Ref<Collider>> found;
    overlapBox(center, halfSize, rotation, mask, found);
    return found;
}

std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask) {
    const ColliderShape sphere{.kind = ColliderShape::Kind::Sphere, .size = Vec3(radius)};
    const auto test = [&](const PlacedCollider& placed) { return overlaps(sphere, center, Quat(), placed); };
    std::vector<Ref<Collider>> found;
    findAround(center, Vec3(radius), mask, test, found);
    return found;
}

}  // namespace engine
