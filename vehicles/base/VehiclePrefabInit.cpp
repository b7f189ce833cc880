/*
 * Runs a chosen list of init steps as a routine and keeps `b_InitDone` false until its end, which
 * holds back the components that test it.
 */
#include "vehicles/base/VehiclePrefabInit.h"

#include "core/records/DataRef.h"
#include "vehicles/base/VehicleInfo.h"

namespace QX::Generics {

REGISTER(VehiclePrefabInit::initVehiclePrefab) {
    FIELDS(methodsList);
}

REGISTER(VehiclePrefabInit) {
    FIELDS(b_AutoInit, currentSelectedList, initVehiclePrefabList, vehicleInfo);
}

bool VehiclePrefabInit::bInitVehicleInfo(int whichInit, int playerID, int vehicleID) {
    return step(runInitList(whichInit, playerID, vehicleID));
}

const VehicleGlobalData::CarParameters* VehiclePrefabInit::vehicleRow() const {
    if (!DataRef::instance || !DataRef::instance->vehicleGlobalData) return nullptr;
    const auto& rows = vehicleRecords().carParametersList;
    // An index outside the records gives null, which a caller must test for.
    return hasIndex(rows, vehicleDataID) ? &rows[vehicleDataID] : nullptr;
}

void VehiclePrefabInit::onFirstRun() {
    if (b_AutoInit) startRoutine(runInitList(currentSelectedList, 0, 0));
}

Routine VehiclePrefabInit::runInitList(int whichInit, int playerID, int vehicleID) {
    b_InitDone = false;
    // Both numbers are stored before the first step runs, since steps read them.
    playerNumber = playerID;
    vehicleDataID = vehicleID;
    co_await pollInOrder(initVehiclePrefabList.at(whichInit).methodsList);
    b_InitDone = true;
}

}  // namespace QX::Generics
