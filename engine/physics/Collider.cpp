/*
 * Registers the colliders' fields, enters a collider in the physics service's set while it is
 * enabled, and turns each component's own fields into a plain `ColliderShape`. No scale is applied
 * here: that happens when a `Volume` is built from the shape.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace engine {

REGISTER(Collider) {
    FIELDS(isTrigger, center);
}

REGISTER(BoxCollider) {
    BASE(Collider);
    FIELDS(size);
}

REGISTER(SphereCollider) {
    BASE(Collider);
    FIELDS(radius);
}

REGISTER(CapsuleCollider) {
    BASE(Collider);
    FIELDS(radius, height, axis);
}

Ref<RigidBody> Collider::body() const {
    return object().getInParents<RigidBody>();
}

SceneObject& Collider::bodyObject() const {
    const Ref<RigidBody> owner = body();
    return owner ? owner->object() : object();
}

void Collider::onEnable() {
    service<Physics>().colliders.add(*this);
}

void Collider::onDisable() {
    service<Physics>().colliders.remove(*this);
}

ColliderShape BoxCollider::shape() const {
    return {.kind = ColliderShape::Kind::Box, .size = size};
}

ColliderShape SphereCollider::shape() const {
    return {.kind = ColliderShape::Kind::Sphere, .size = Vec3(radius)};
}

ColliderShape CapsuleCollider::shape() const {
    // The height takes in both round ends: radius 0.5 and height 2 leave a straight part of 1.
    return {.kind = ColliderShape::Kind::Capsule, .size = {radius, height, radius}, .axis = axis};
}

}  // namespace engine
