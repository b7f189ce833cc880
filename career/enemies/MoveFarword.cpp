/*
 * Each physics step adds direction times speed, so `movementDirection` must have length one for
 * `speed` to hold.
 */
#include "career/enemies/MoveFarword.h"

#include "engine/physics/RigidBody.h"

REGISTER(MoveFarword) {
    FIELDS(speed, movementDirection, rb);
}

void MoveFarword::onPhysicsStep() {
    rb->movePosition(rb->object().position() + movementDirection * speed * kPhysicsStep);
}
