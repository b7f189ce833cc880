/*
 * Supplies the start-up steps of a time trial, and two switches that turn off the pickups and the
 * position display. The numbered steps pass their routines to step(), and the order counts: the
 * last one walks the vehicle list, so the vehicles must be in it by then.
 */
#include "race/setup/StepsAssistantTimeTrial.h"

#include "core/race/CanvasInGameTag.h"
#include "core/race/StepsAssistantModes.h"
#include "core/race/VehiclesRef.h"
#include "race/powerups/pickups/PowerUpsItems.h"

namespace QX::Generics {

namespace {

constexpr int kRacers = 4;

Routine spawnRacers() {
    // The parentheses make a list of four zeros; braces would make a list that holds the single
    // number 4.
    co_await until([] { return VehiclesRef::instance->bInstantiateVehicle(std::vector<int>(kRacers)); });
}

Routine letVehiclesMove() {
    logInfo("Time Trial Step 3:  -> Allow Vehicles To Move");
    for (const Ref<VehicleInfo>& racer : VehiclesRef::instance->listVehicles) StepsAssistantModes::letMove(*racer);
    // Nothing here waits; this statement is what makes the function a coroutine.
    co_return;
}

}  // namespace

REGISTER(StepsAssistantTimeTrial) {
    METHODS(bStep0_TT_InstantiateVehicle, bStep1_TT_InitialiseGameModules, bStep2_TT_AllowVehiclesToMove,
            DisablePowerUPs, DisableUIPlayerPosition);
}

bool StepsAssistantTimeTrial::bStep0_TT_InstantiateVehicle() {
    return step(spawnRacers());
}

bool StepsAssistantTimeTrial::bStep1_TT_InitialiseGameModules() {
    return step(StepsAssistantModes::initRaceModules());
}

bool StepsAssistantTimeTrial::bStep2_TT_AllowVehiclesToMove() {
    return step(letVehiclesMove());
}

bool StepsAssistantTimeTrial::DisablePowerUPs() {
    if (const auto pickups = PowerUpsItemsGlobalParams::instance) pickups->object().setActive(false);
    return true;
}

bool StepsAssistantTimeTrial::DisableUIPlayerPosition() {
    show(CanvasInGameTag::instance->objList.at(CanvasInGameTag::kPositionDisplay), false);
    return true;
}

}  // namespace QX::Generics
