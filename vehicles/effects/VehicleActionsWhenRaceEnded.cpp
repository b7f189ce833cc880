/*
 * Listens to the lap counter and raises `finishTheRace` when this vehicle is the one that
 * finished. The remaining methods are separate end-of-race steps: nothing here calls them in turn,
 * so their order is up to whoever calls them.
 */
#include "vehicles/effects/VehicleActionsWhenRaceEnded.h"

#include "menus/results/ArcadeResult.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/pilot/VehicleAI.h"
#include "race/powerups/PowerUpsSystem.h"
#include "vehicles/camera/Cam_Follow.h"

namespace QX::Generics {

REGISTER(VehicleActionsWhenRaceEnded) {
    FIELDS(finishTheRace);
    METHODS(bInitActionsWhenRaceEnded, EndOfTheRace, CongratulationSeq, DisablePowerUps, PlayMusic, DisablePlayerInputs,
            EnableCamViewAfterTheRace);
}

bool VehicleActionsWhenRaceEnded::bInitActionsWhenRaceEnded() {
    // The `b_InitDone` test keeps a repeated call from subscribing again, which would raise
    // `finishTheRace` twice for one finish.
    if (const auto laps = LapCounterAndPosition::instance; laps && !b_InitDone) {
        laps->AVechicleFinishTheRace.subscribe(*this, &VehicleActionsWhenRaceEnded::VechicleFinishTheRace);
    }
    return finishInit();
}

void VehicleActionsWhenRaceEnded::VechicleFinishTheRace(int vehicleID) {
    // The event carries the number of whichever vehicle finished, so the others' finishes are
    // dropped here.
    if (vehicleID == playerNumber()) finishTheRace.raise();
}

void VehicleActionsWhenRaceEnded::EndOfTheRace() {
    vehicleAI->setEnabled(true);
}

void VehicleActionsWhenRaceEnded::DisablePowerUps() {
    object().get<PowerUpsSystem>()->NewPowerUp(PowerUpId::kNone);
}

void VehicleActionsWhenRaceEnded::CongratulationSeq() {
    for (const Ref<Congratulation>& hook : findComponents<Congratulation>()) {
        if (hook->playerID == playerNumber()) hook->CongratulationSeq();
    }
}

void VehicleActionsWhenRaceEnded::PlayMusic(int ID) {
    if (isHuman()) playMusic(ID);
}

void VehicleActionsWhenRaceEnded::DisablePlayerInputs() {
    if (isHuman()) setPlayerAvailable(false);
}

void VehicleActionsWhenRaceEnded::EnableCamViewAfterTheRace(Ref<SceneObject> camPos) {
    // Puts the player's rigs into the after-race mode. `camPos` needs a first child, as the rig
    // turns towards it; with no rig nothing happens.
    for (const Ref<Cam_Follow>& rig : Cam_Follow::rigsOf(playerNumber())) rig->InitCamViewAfterRace(camPos);
}

}  // namespace QX::Generics
