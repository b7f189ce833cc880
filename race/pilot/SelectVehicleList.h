#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Draws up the next race's roster: the players' aircraft first, then the computer pilots'.
class SelectVehicleList : public Component {
public:
    void SelectVehicleArcadeTimeTrial();
    void SelectVehicleChampionship();
    void ClearChampionshipPoints();

    /// The ids that fill a field of `howManyVehicle`. None repeats until all that the players left have been used.
    static std::vector<int> listVehicleAI(int howManyVehicle);
};

}  // namespace QX::Generics
