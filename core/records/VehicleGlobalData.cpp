/*
 * Registers the fields of the vehicle list and its rows; the header only declares `AircraftType`,
 * so its definition is included here, where the `type` field is registered.
 */
#include "core/records/VehicleGlobalData.h"

#include "vehicles/aircraft/AircraftType.h"

namespace QX::Generics {

REGISTER(VehicleGlobalData::CarParameters) {
    FIELDS(name, bShow, Prefab, type, vehicleCategory, speed, damageResistance, boosterPower, boosterDuration,
           boosterCooldown, coinMultiplier, cost, isUnlocked, speedAI, damageResistanceAI, boosterPowerAI,
           boosterDurationAI, boosterCooldownAI, prefabScaleMultiplierInMenu);
}

REGISTER(VehicleGlobalData) {
    FIELDS(carParametersList, currentVehicleDisplayedInTheGarage, OrderUsingCustomList, customList, playerNamesList,
           aiNamesList, aiNameRandom);
}

}  // namespace QX::Generics
