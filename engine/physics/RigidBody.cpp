/*
 * Registers the body's fields and keeps it entered in the physics service while it is enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"

namespace engine {

REGISTER(RigidBody) {
    FIELDS(mass, drag, useGravity, isKinematic, velocity);
}

void RigidBody::onEnable() {
    service<Physics>().add(*this);
}

void RigidBody::onDisable() {
    service<Physics>().remove(*this);
}

}  // namespace engine
