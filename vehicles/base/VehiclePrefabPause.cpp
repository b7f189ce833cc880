/*
 * Ties the game's pause events to a vehicle's step lists, and supplies the steps that freeze and
 * release its body. Freezing swaps the kinematic flag and the velocity for a still state and
 * remembers the old ones, which the release puts back. `isFrozen_` gives a repeated step no
 * effect.
 */
#include "vehicles/base/VehiclePrefabPause.h"

#include "core/pause/PauseManager.h"
#include "engine/physics/RigidBody.h"

namespace QX::Generics {

REGISTER(VehiclePrefabPause) {
    FIELDS(PauseMethodsList, UnPauseMethodsList);
    METHODS(Pause, UnPause);
}

REGISTER(VehiclePrefabPauseAssistant) {
    FIELDS(vRb);
    METHODS(PauseVehicle, UnPauseVehicle, PauseMovement, UnpauseMovement);
}

void VehiclePrefabPause::Pause(int /*SelectedPause*/) {
    startRoutine(pollInOrder(PauseMethodsList));
}

void VehiclePrefabPause::UnPause(int /*SelectedPause*/) {
    startRoutine(pollInOrder(UnPauseMethodsList));
}

void VehiclePrefabPause::onFirstRun() {
    // Without a pause manager, the lists run only when called directly.
    if (!PauseManager::instance) return;
    PauseManager::instance->OnPause.subscribe(*this, &VehiclePrefabPause::Pause);
    PauseManager::instance->OnUnPause.subscribe(*this, &VehiclePrefabPause::UnPause);
}

bool VehiclePrefabPauseAssistant::PauseMovement() {
    // A second pause would remember the frozen state, and the aircraft would never move again.
    if (std::exchange(isFrozen_, true)) return true;
    remKinematicState = std::exchange(vRb->isKinematic, true);
    remVelocity = std::exchange(vRb->velocity, Vec3{});
    return true;
}

bool VehiclePrefabPauseAssistant::UnpauseMovement() {
    // With no freeze before it, there is no remembered state to restore.
    if (!std::exchange(isFrozen_, false)) return true;
    vRb->isKinematic = remKinematicState;
    vRb->velocity = remVelocity;
    return true;
}

}  // namespace QX::Generics
