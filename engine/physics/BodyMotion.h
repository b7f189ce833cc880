#pragma once

#include "engine/physics/RigidBody.h"

namespace engine {

/// Where a body is in the simulation, as against where its object is shown between steps.
class BodyMotion {
public:
    explicit BodyMotion(RigidBody& body);

    RigidBody& body() const { return body_; }
    bool isDynamic() const { return !body_.isKinematic; }
    /// How far it has come in the current step.
    Vec3 travel() const { return current_.position - previous_.position; }

    /// Puts the object back where the last step left it.
    void showLastStep();
    void showBetweenSteps(float fraction);
    void step();
    /// Moves it out of something solid.
    void push(Vec3 offset);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void followObject();
    void accelerate();
    void show(const Pose& pose);

    RigidBody& body_;
    Pose previous_;
    Pose current_;
    /// What the object read as after it was last placed from here. Anything else is the game's doing.
    Pose shown_;
};

}  // namespace engine
