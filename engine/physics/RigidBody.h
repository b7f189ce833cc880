#pragma once

#include "engine/Engine.h"

namespace engine {

/// Moves its object in the physics steps; contacts never spin it. Every field may be changed at any time.
/// Setting the object's position or rotation directly puts the body there at once, touching nothing on the way.
class RigidBody : public Component {
public:
    float mass = 1;
    /// The share of its velocity that it loses in a second.
    float drag = 0;
    bool useGravity = false;
    /// A kinematic body goes only where it is put; it hears triggers, and nothing stops it.
    bool isKinematic = false;
    Vec3 velocity;

    /// Pushes for the length of one step. `velocity` changes at once, so that the caller can cap it afterwards.
    void addForce(Vec3 force) { velocity += force / mass * kPhysicsStep; }
    /// Go there during the next step, smoothly and through whatever triggers lie on the way.
    void movePosition(Vec3 position) { targetPosition_ = position; }
    void moveRotation(Quat rotation) { targetRotation_ = rotation; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class BodyMotion;

    std::optional<Vec3> targetPosition_;
    std::optional<Quat> targetRotation_;
};

}  // namespace engine
