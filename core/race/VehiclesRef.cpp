/*
 * Spawns the racers one after another and lists them in roster order. For each index it
 * instantiates the player's chosen aircraft, hands it to whichever mission handlers the scene has,
 * places it at the level's start and waits for its own init. A race scene has no such handlers, so
 * each of them is checked before use.
 */
#include "core/race/VehiclesRef.h"

#include "career/cameras/AirplaneCameraHandler.h"
#include "career/flight/AirplaneCollisionHandler.h"
#include "career/flight/AirplaneSpeedHandler.h"
#include "career/mission/GameplayHandler.h"
#include "career/mission/LevelManager.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "core/idioms/Singleton.h"
#include "core/records/DataRef.h"
#include "engine/ui/controls/Slider.h"
#include "kits/weapons/MissileLauncher.h"
#include "vehicles/aircraft/AirplaneController.h"
#include "vehicles/base/VehiclePrefabInit.h"

namespace QX::Generics {

REGISTER(VehiclesRef) {
    FIELDS(vehicleGlobalData, levelManager, airplaneCameraHandler, airplaneSpeedHandler, gameplayHandler);
}

void VehiclesRef::onCreate() {
    keepFirst(instance, *this);
}

bool VehiclesRef::bInstantiateVehicle(std::vector<int> vehicles) {
    return step(spawnRoster(std::move(vehicles)));
}

// The roster is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine VehiclesRef::spawnRoster(std::vector<int> vehicles) {
    const bool isAlone = menuSelection().currentGameMode == GameMode::kSingleVehicle;
    const int initList = isAlone ? VehiclePrefabInit::kSingleVehicleList : VehiclePrefabInit::kRaceList;
    for (int i = 0; i < countOf(vehicles); ++i) {
        const Ref<VehiclePrefabInit> init = createRacer(i).get<VehiclePrefabInit>();
        init->bInitVehicleInfo(initList, i, vehicles[i]);
        co_await until([&] { return init->b_InitDone; });
        // Added only once its init is done, so readers of the list never meet a half-built racer.
        // Going one by one also keeps the list in roster order, on which ofRacer relies.
        listVehicles.push_back(init->vehicleInfo);
    }
}

SceneObject& VehiclesRef::createRacer(int rosterIndex) {
    SceneObject& racer = instantiate(chosenAircraft());
    racer.name = fmt::format("Player_{}", rosterIndex);
    handToMission(racer);
    ResetPlanePosition(racer);
    return racer;
}

void VehiclesRef::handToMission(SceneObject& racer) const {
    const auto controller = racer.getInChildren<VYR::AirplaneController>();
    if (airplaneCameraHandler) airplaneCameraHandler->airplane = controller->object();
    if (gameplayHandler) gameplayHandler->player = racer;
    const auto launcher = racer.getInChildren<MissileLauncher>();
    // The time for one full cycle: a fireRate of 0.5 and a reloadTime of 2 give 2.5.
    if (gameplayHandler && launcher) gameplayHandler->fillRate = launcher->fireRate + launcher->reloadTime;
    // All that follows needs the speed handler, so a race ends here.
    if (!airplaneSpeedHandler) return;

    airplaneSpeedHandler->takeOver(*controller);
    controller->maxSpeedSlider = airplaneSpeedHandler->speedSlider->maxValue;
    if (const auto contacts = racer.getInChildren<AirplaneCollisionHandler>()) {
        contacts->airplaneSpeed = airplaneSpeedHandler;
    }
    if (gameplayHandler) gameplayHandler->UpdateSpeedText(static_cast<int>(controller->maxSpeedSlider));
}

void VehiclesRef::ResetPlanePosition(SceneObject& newVehicle) const {
    // Without a level manager the aircraft keeps the pose it was instantiated with.
    if (levelManager) newVehicle.setPose(*levelManager->ReturnStartPointTransform());
}

const Asset<Template>& VehiclesRef::chosenAircraft() const {
    const auto& rows = vehicleGlobalData->carParametersList;
    const int stored = playerPrefs().CurrentVehicleIndex;
    // A stored index outside the list falls back to row 0: with 5 rows, 5 gives row 0. An empty
    // list makes at() throw.
    return rows.at(hasIndex(rows, stored) ? stored : 0).Prefab;
}

}  // namespace QX::Generics
