#include "vehicles/base/VehicleComponent.h"

#include "core/records/DataRef.h"
#include "race/pilot/VehicleAI.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/base/VehiclePrefabInit.h"

namespace QX::Generics {

bool VehicleComponent::isReady() const {
    return b_InitDone && vehiclePrefabInit && vehiclePrefabInit->b_InitDone;
}

bool VehicleComponent::isRunning() const {
    return isReady() && !isGamePaused();
}

int VehicleComponent::playerNumber() const {
    return vehicleInfo->playerNumber;
}

bool VehicleComponent::isHuman() const {
    return vehicleInfo->isHuman();
}

bool VehicleComponent::isComputerFlown() const {
    return vehicleAI && vehicleAI->isEnabled();
}

bool VehicleComponent::isPlayerFlown() const {
    return menuSelection().isPlayer(playerNumber()) && !isComputerFlown();
}

void VehicleComponent::onCreate() {
    joinVehicleOf(object());
}

void VehicleComponent::joinVehicleOf(const SceneObject& part) {
    vehiclePrefabInit = part.getInParents<VehiclePrefabInit>();
    vehicleInfo = part.getInParents<VehicleInfo>();
    vehicleAI = part.getInParents<VehicleAI>();
}

bool VehicleComponent::finishInit() {
    b_InitDone = true;
    return true;
}

}  // namespace QX::Generics
