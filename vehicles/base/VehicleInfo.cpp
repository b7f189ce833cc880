/*
 * Copies the roster number from the `VehiclePrefabInit` above it and judges by that number whether
 * the vehicle is a human's. `bInitVehicleInfo` has to come before
 * `DisableAIDuringInitialisationIfNeeded`, which decides by the copied number.
 */
#include "vehicles/base/VehicleInfo.h"

#include "core/records/DataRef.h"
#include "engine/physics/RigidBody.h"
#include "race/pilot/VehicleAI.h"
#include "vehicles/base/VehiclePrefabInit.h"

namespace QX::Generics {

REGISTER(VehicleInfo) {
    FIELDS(playerNumber, b_IsVehicleAvailableToMove, b_IsPlayerInputAvailable);
    METHODS(bInitVehicleInfo, DisableAIDuringInitialisationIfNeeded);
}

bool VehicleInfo::bInitVehicleInfo() {
    // With no such parent, the number already in the field stays.
    if (const auto init = object().getInParents<VehiclePrefabInit>()) playerNumber = init->playerNumber;
    b_InitDone = true;
    return true;
}

void VehicleInfo::DisableAIDuringInitialisationIfNeeded() {
    const auto pilot = object().get<VehicleAI>();
    if (pilot && isHuman()) pilot->setEnabled(false);
}

bool VehicleInfo::isHuman() const {
    return playerNumber == 0 || (playerNumber == 1 && menuSelection().isSplitScreen());
}

bool VehicleInfo::isFlying() const {
    return b_IsVehicleAvailableToMove && !object().get<RigidBody>()->isKinematic;
}

}  // namespace QX::Generics
