#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Plays one of the scene's countdowns: its steps at a steady beat, then what follows it.
class Countdown : public Component {
public:
    struct EventParams {
        std::vector<SceneEvent<>> stepEventsList;
        float StepDuration = 1;
        SceneEvent<> eventsAfterCountdown;
        /// Raised with the countdown's number.
        Event<int> ActionAfterCountdown;
    };

    static inline Ref<Countdown> instance;

    std::vector<EventParams> multiListStepEvents;
    bool b_IsCountdownEnded = false;
    bool bSplitscreenInit = false;

    /// Starts the countdown and answers true at once.
    bool BCountdown(int countdownID);
    void CallNextGameModeStep();
    void SplitsreenInit() { bSplitscreenInit = true; }

private:
    void onCreate() override;
    Routine countdownRoutine(int countdownID);
};

}  // namespace QX::Generics
