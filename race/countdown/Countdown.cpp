/*
 * Raises a countdown's beats at a fixed interval, then its closing events, and marks the end in
 * b_IsCountdownEnded. BCountdown returns while this is still running, so whoever needs the end
 * must watch that flag or listen to the closing events.
 */
#include "race/countdown/Countdown.h"

#include "core/idioms/Singleton.h"
#include "core/steps/SceneStepsManager.h"

namespace QX::Generics {

REGISTER(Countdown::EventParams) {
    FIELDS(stepEventsList, StepDuration, eventsAfterCountdown);
}

REGISTER(Countdown) {
    FIELDS(multiListStepEvents);
    METHODS(BCountdown, CallNextGameModeStep, SplitsreenInit);
}

void Countdown::onCreate() {
    keepFirst(instance, *this);
}

bool Countdown::BCountdown(int countdownID) {
    startRoutine(countdownRoutine(countdownID));
    return true;
}

Routine Countdown::countdownRoutine(int countdownID) {
    b_IsCountdownEnded = false;
    SplitsreenInit();
    // This reference is held across the waits, so multiListStepEvents must not be resized
    // meanwhile. Four beats of 1 second fall at 0, 1, 2 and 3, and the closing events at 4.
    const EventParams& countdown = multiListStepEvents.at(countdownID);
    for (const SceneEvent<>& beat : countdown.stepEventsList) {
        beat.raise();
        co_await seconds(countdown.StepDuration);
    }
    countdown.eventsAfterCountdown.raise();
    countdown.ActionAfterCountdown.raise(countdownID);
    b_IsCountdownEnded = true;
}

void Countdown::CallNextGameModeStep() {
    SceneStepsManager::instance->NextStep();
}

}  // namespace QX::Generics
