/*
 * Turns the trail objects off on the vehicle's explosion event, and on again after its respawn
 * event, once the vehicle reports that it flies. Without a damage component nothing is subscribed
 * and the trails stay as they are.
 */
#include "vehicles/effects/VehicleTrail.h"

#include "vehicles/base/VehicleInfo.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

REGISTER(VehicleTrail) {
    FIELDS(vehicleDamage, trailsList);
}

void VehicleTrail::onFirstRun() {
    if (!vehicleDamage) return;
    vehicleDamage->VehicleExplosionAction.subscribe(*this, &VehicleTrail::VehicleExplosion);
    vehicleDamage->VehicleRespawnPart2.subscribe(*this, &VehicleTrail::ResetTrail);
}

void VehicleTrail::VehicleExplosion() {
    showTrails(false);
}

void VehicleTrail::ResetTrail() {
    startRoutine(showOnceFlying());
}

void VehicleTrail::showTrails(bool visible) {
    showAll(trailsList, visible);
}

Routine VehicleTrail::showOnceFlying() {
    co_await until([&] { return vehicleInfo->isFlying(); });
    showTrails(true);
    logInfo("Reset Trails");
}

}  // namespace QX::Generics
