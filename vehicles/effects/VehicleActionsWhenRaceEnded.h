#pragma once

#include "vehicles/base/VehicleComponent.h"

namespace QX::Generics {

/// Raises `finishTheRace` when its vehicle finishes, and offers the actions that data wires to it.
class VehicleActionsWhenRaceEnded : public VehicleComponent {
public:
    SceneEvent<> finishTheRace;

    bool bInitActionsWhenRaceEnded();
    void VechicleFinishTheRace(int vehicleID);

    /// Hands the aircraft to the autopilot.
    void EndOfTheRace();
    void DisablePowerUps();
    void CongratulationSeq();
    /// Every racer shares one list, but these two act on the whole game: so they do nothing for a computer racer.
    void PlayMusic(int ID);
    void DisablePlayerInputs();

    void EnableCamViewAfterTheRace(Ref<SceneObject> camPos);
};

}  // namespace QX::Generics
