#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// The numbers of the game modes, which are also those of a race scene's step sequences.
struct GameMode {
    static constexpr int kArcade = 0;
    static constexpr int kTimeTrial = 1;
    static constexpr int kChampionship = 2;
    static constexpr int kChosenVehicleCount = 3;
    static constexpr int kSingleVehicle = 5;
};

/// What the player chose in the racing menus: the one record that the game writes.
struct PlayerMainMenuSelection : Record {
    int HowManyPlayer = 0;
    int currentGameMode = 0;
    int howManyVehicleInSelectedGameMode = 0;
    int currentDifficulty = 0;

    bool isSolo() const { return HowManyPlayer == 1; }
    bool isSplitScreen() const { return HowManyPlayer == 2; }
    /// The players come first in a race's roster.
    bool isPlayer(int rosterIndex) const { return rosterIndex < HowManyPlayer; }
};

}  // namespace QX::Generics
