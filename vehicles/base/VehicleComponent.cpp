/*
 * Answers what a vehicle's components ask before they work, out of the references that
 * `joinVehicleOf` looks up among the parents. An init step sets the component's own flag through
 * `finishInit`. Readiness joins it with the flag of `VehiclePrefabInit`, so it drops again while
 * an init list is rerun.
 */
#include "vehicles/base/VehicleComponent.h"

#include "core/records/DataRef.h"
#include "race/pilot/VehicleAI.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/base/VehiclePrefabInit.h"

namespace QX::Generics {

bool VehicleBoundComponent::isReady() const {
    return b_InitDone && vehiclePrefabInit && vehiclePrefabInit->b_InitDone;
}

bool VehicleBoundComponent::isRunning() const {
    return isReady() && !isGamePaused();
}

// Reads `vehicleInfo` unchecked, so the vehicle must be joined first.
int VehicleBoundComponent::playerNumber() const {
    return vehicleInfo->playerNumber;
}

bool VehicleBoundComponent::isHuman() const {
    return vehicleInfo->isHuman();
}

bool VehicleBoundComponent::isComputerFlown() const {
    return vehicleAI && vehicleAI->isEnabled();
}

bool VehicleBoundComponent::isPlayerFlown() const {
    return menuSelection().isPlayer(playerNumber()) && !isComputerFlown();
}

void VehicleComponent::onCreate() {
    joinVehicleOf(object());
}

void VehicleBoundComponent::joinVehicleOf(const SceneObject& part) {
    vehiclePrefabInit = part.getInParents<VehiclePrefabInit>();
    vehicleInfo = part.getInParents<VehicleInfo>();
    vehicleAI = part.getInParents<VehicleAI>();
}

bool VehicleBoundComponent::finishInit() {
    b_InitDone = true;
    return true;
}

}  // namespace QX::Generics
