#pragma once

#include "core/Game.h"

namespace engine {
class RigidBody;
}

/// Moves a body straight on at a constant speed.
class MoveFarword : public Component {
public:
    float speed = 0;
    /// In the world.
    Vec3 movementDirection = kForward;
    Ref<RigidBody> rb;

protected:
    void onPhysicsStep() override;
};
