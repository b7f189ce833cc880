#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

// Casts hit triggers too, unless told otherwise, and skip a collider that they start inside.
namespace engine {

enum class Triggers { Hit, Ignore };

struct CastHit {
    Ref<Collider> collider;
    /// The object of the collider's body; its own when it has none.
    Ref<SceneObject> object;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

std::optional<CastHit> castLine(Vec3 from, Vec3 to, LayerMask mask = {}, Triggers triggers = Triggers::Hit);
std::optional<CastHit> castRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = {},
                               Triggers triggers = Triggers::Hit);

std::vector<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask = {});
/// For every frame: `found` is emptied and used again.
void overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask, std::vector<Ref<Collider>>& found);

}  // namespace engine
