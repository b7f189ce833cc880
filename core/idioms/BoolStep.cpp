#include "core/idioms/BoolStep.h"

bool PairStepComponent::step(Routine work) {
    if (b_InitInProgress) {
        b_InitInProgress = !b_InitDone;
        return b_InitDone;
    }
    b_InitDone = false;
    b_InitInProgress = true;
    startRoutine(runStep(std::move(work), ++stepsStarted_));
    return b_InitDone;
}

Routine PairStepComponent::runStep(Routine work, int number) {
    co_await work;
    // A routine may set the flag itself and run on; its end must not then finish the step after it.
    if (number == stepsStarted_) b_InitDone = true;
}

bool StepCounter::step(Component& owner, Routine work) {
    if (state_ == State::Finished) {
        state_ = State::Idle;
        return true;
    }
    if (state_ == State::Idle) {
        state_ = State::Running;
        owner.startRoutine(run(std::move(work)));
    }
    return false;
}

Routine StepCounter::run(Routine work) {
    co_await work;
    state_ = State::Finished;
}
