#pragma once

#include "core/idioms/BoolStep.h"

namespace QX::Generics {

/// Moves the race's sequence on, once, when every player has finished.
class CheckEndOfTheRace : public PairStepComponent {
public:
    static inline Ref<CheckEndOfTheRace> instance;

    bool bEndRaceOnce = false;

    bool bInitLapCounter();
    void CheckEndOfTheTheRace(int playerID);

private:
    void onCreate() override;
    void onFirstRun() override;
};

}  // namespace QX::Generics
