/*
 * Steers a `MoveFarword` round a circuit of straight legs joined by half circles, with the heading
 * worked out from the distance travelled.
 */
#include "career/enemies/Patrol.h"

#include "career/enemies/MoveFarword.h"
#include "engine/physics/RigidBody.h"

REGISTER(Patrol) {
    FIELDS(mover, leg, radius);
}

void Patrol::onCreate() {
    firstHeading_ = object().euler().y;
}

void Patrol::onPhysicsStep() {
    constexpr float kHalfTurn = 180;
    const float bend = kPi * std::abs(radius);
    travelled_ += mover->speed * kPhysicsStep;
    // With a leg of 100 and a bend of 50, a distance of 275 gives 1 + 0.5 half turns, or 270
    // degrees. The sign of `radius` picks the side.
    const float halfTurns =
        std::floor(travelled_ / (leg + bend)) + clamp01((repeat(travelled_, leg + bend) - leg) / bend);
    const Quat heading = angleAxis(firstHeading_ + std::copysign(halfTurns * kHalfTurn, radius), kUp);
    mover->movementDirection = heading * kForward;
    mover->rb->moveRotation(heading);
}
