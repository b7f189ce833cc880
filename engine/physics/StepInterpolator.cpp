/*
 * Shows a local pose blended between the last two steps, and puts the true one back before the
 * steps need it. `shown_` links the two halves: it is what the object was left with after
 * blending.
 */
#include "engine/physics/StepInterpolator.h"

namespace engine {

REGISTER(StepInterpolator) {}

void StepInterpolator::onEnable() {
    previous_ = latest_ = shown_ = pose();
    world().on(Phase::Interface).subscribe(*this, &StepInterpolator::restoreTruePose);
    world().on(Phase::Simulation).subscribe(*this, &StepInterpolator::rememberStep);
    world().on(Phase::Interpolation).subscribe(*this, &StepInterpolator::showBetweenSteps);
}

void StepInterpolator::onDisable() {
    for (const Phase phase : {Phase::Interface, Phase::Simulation, Phase::Interpolation}) {
        world().on(phase).unsubscribe(*this);
    }
}

void StepInterpolator::setPose(const Pose& value) {
    if (value == pose()) return;
    object().setLocalPosition(value.position);
    object().setLocalRotation(value.rotation);
}

void StepInterpolator::restoreTruePose() {
    // A pose other than the shown one was set from outside; making both ends equal to it stops any
    // blending from the old place.
    if (pose() != shown_) previous_ = latest_ = pose();
    setPose(latest_);
}

void StepInterpolator::rememberStep() {
    previous_ = std::exchange(latest_, pose());
}

void StepInterpolator::showBetweenSteps() {
    if (previous_ != latest_) {
        const float t = stepFraction();
        setPose({lerp(previous_.position, latest_.position, t), lerp(previous_.rotation, latest_.rotation, t)});
    }
    // Read back from the object, because the later comparison is exact.
    shown_ = pose();
}

}  // namespace engine
