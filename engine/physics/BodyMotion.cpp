/*
 * Advances a body in fixed steps and places its scene object at, or between, the last two
 * simulated poses. Stepping and showing both begin by comparing the object with what was last
 * shown, so that a move made from outside is taken over before anything is written back.
 */
#include "engine/physics/BodyMotion.h"

namespace engine {
namespace {

const Vec3 kGravity{0, -9.81F, 0};

}  // namespace

BodyMotion::BodyMotion(RigidBody& body) : body_(body) {
    previous_ = current_ = shown_ = {body.object().position(), body.object().rotation()};
}

void BodyMotion::showLastStep() {
    followObject();
    show(current_);
}

void BodyMotion::showBetweenSteps(float fraction) {
    followObject();
    show({lerp(previous_.position, current_.position, fraction),
          previous_.rotation == current_.rotation ? current_.rotation
                                                  : engine::slerp(previous_.rotation, current_.rotation, fraction)});
}

void BodyMotion::step() {
    followObject();
    previous_ = current_;
    if (isDynamic()) {
        accelerate();
        current_.position += body_.velocity * kPhysicsStep;
        current_.rotation = glm::normalize(current_.rotation);
    }
    // A target overrides what velocity did, for kinematic bodies too, and is cleared so that it
    // serves one step.
    current_.position = std::exchange(body_.targetPosition_, std::nullopt).value_or(current_.position);
    current_.rotation = std::exchange(body_.targetRotation_, std::nullopt).value_or(current_.rotation);
    show(current_);
}

void BodyMotion::push(Vec3 offset) {
    // `previous_` stays put, so `travel` includes the push.
    current_.position += offset;
    show(current_);
}

void BodyMotion::followObject() {
    const SceneObject& object = body_.object();
    // Both poses jump together; otherwise the object would be shown gliding to its new place.
    if (object.position() != shown_.position)
        previous_.position = current_.position = shown_.position = object.position();
    if (object.rotation() != shown_.rotation)
        previous_.rotation = current_.rotation = shown_.rotation = object.rotation();
}

void BodyMotion::accelerate() {
    if (body_.useGravity) body_.velocity += kGravity * kPhysicsStep;
    // Without the clamp, a large drag would reverse the velocity.
    body_.velocity *= clamp01(1 - body_.drag * kPhysicsStep);
}

void BodyMotion::show(const Pose& pose) {
    SceneObject& object = body_.object();
    if (pose.position != shown_.position) object.setPosition(pose.position);
    if (pose.rotation != shown_.rotation) object.setRotation(pose.rotation);
    // Read back, not copied from `pose`: if the object returned a slightly different value,
    // `followObject` would take it for an outside move.
    shown_ = {object.position(), object.rotation()};
}

}  // namespace engine
