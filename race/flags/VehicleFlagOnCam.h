#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// On a player's camera rig: keeps that player's flags over the opponents in view.
class VehicleFlagOnCam : public Component {
public:
    /// For the rig to call once it has placed itself.
    void EnemyFlagPosition(int playerID);
    void DisableAllFlags(int playerID);

private:
    void placeFlag(int playerID, int rosterIndex) const;
};

}  // namespace QX::Generics
