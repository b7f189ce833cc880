#pragma once

#include "core/idioms/BoolStep.h"

namespace QX::Generics {

/// A vehicle's place in the roster and its state, on the body beside the other vehicle components.
class VehicleInfo : public PairStepComponent {
public:
    int playerNumber = 0;
    bool b_IsVehicleAvailableToMove = true;
    bool b_IsPlayerInputAvailable = true;
    /// From the explosion to the end of the respawn.
    bool b_IsRespawn = false;

    bool bInitVehicleInfo();
    void DisableAIDuringInitialisationIfNeeded();

    /// Roster index 0, or 1 in a two-player game.
    bool isHuman() const;
    /// Movable and no longer kinematic: a respawned vehicle is the first a frame before the second.
    bool isFlying() const;
};

}  // namespace QX::Generics
