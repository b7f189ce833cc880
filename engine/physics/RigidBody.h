#pragma once

#include "engine/Engine.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Moves its object in the physics steps. Every field may be changed at any time.
/// Setting the object's position or rotation directly puts the body there at once, touching nothing on the way.
class RigidBody : public Component {
public:
    float mass = 1;
    /// The share of its velocity that it loses in a second.
    float drag = 0;
    float angularDrag = 0.05F;
    bool useGravity = false;
    /// A kinematic body goes only where it is put; it hears triggers, and nothing stops it.
    bool isKinematic = false;
    /// Shows the object between its last two steps, so that it moves smoothly at any frame rate.
    bool interpolate = true;
    Vec3 velocity;
    /// Degrees a second about the world's axes. Contacts never spin a body.
    Vec3 angularVelocity;

    /// Acts in the next step.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Go there during the next step, smoothly and through whatever triggers lie on the way.
    void movePosition(Vec3 position) { targetPosition_ = position; }
    void moveRotation(Quat rotation) { targetRotation_ = rotation; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class BodyMotion;

    Vec3 velocityChange_;
    std::optional<Vec3> targetPosition_;
    std::optional<Quat> targetRotation_;
};

}  // namespace engine
