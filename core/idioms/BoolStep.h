#pragma once

#include "core/Game.h"

// A bool step is a method that a runner calls once a frame until it returns true. One that needs time hands a routine
// to one of the two forms below: `bool Door::bOpen() { return step(swingOpen()); }`. The first call starts the routine,
// and the step is done when the routine ends. All the steps of a component share its flags.

/// The pair form. A routine that ends before its first wait answers true at once but leaves the step in progress, so
/// the component's next step is skipped: where another may follow, let the routine wait at least once.
class PairStepComponent : public Component {
public:
    bool b_InitDone = false;
    bool b_InitInProgress = false;

protected:
    bool step(Routine work);

private:
    Routine runStep(Routine work, int number);

    int stepsStarted_ = 0;
};

/// The counter form, as a member named `loadInProgress`. It never answers true on the call that starts its routine.
class StepCounter {
public:
    bool step(Component& owner, Routine work);

private:
    enum class State { Idle, Running, Finished };

    Routine run(Routine work);

    State state_ = State::Idle;
};
