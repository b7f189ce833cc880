#include "engine/physics/RigidBody.h"

#include "engine/physics/Physics.h"

namespace engine {

REGISTER(RigidBody) {
    FIELDS(mass, drag, angularDrag, useGravity, isKinematic, interpolate, velocity, angularVelocity);
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    const bool lastsTheStep = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool meetsMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    velocityChange_ += force * (lastsTheStep ? kPhysicsStep : 1) / (meetsMass ? mass : 1);
}

void RigidBody::onEnable() {
    service<Physics>().add(*this);
}

void RigidBody::onDisable() {
    service<Physics>().remove(*this);
}

}  // namespace engine
