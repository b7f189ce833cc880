#pragma once

#include "core/idioms/BoolStep.h"

namespace QX::Generics {

/// Set-up steps for a time trial, beside those of `StepsAssistantModes`.
class StepsAssistantTimeTrial : public PairStepComponent {
public:
    /// Spawns four racers, whatever the roster says.
    bool bStep0_TT_InstantiateVehicle();
    bool bStep1_TT_InitialiseGameModules();
    /// Leaves the players' controls and the computer pilots as they are.
    bool bStep2_TT_AllowVehiclesToMove();
    bool DisablePowerUPs();
    bool DisableUIPlayerPosition();
};

}  // namespace QX::Generics
