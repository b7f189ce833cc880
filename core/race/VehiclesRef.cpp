#include "core/race/VehiclesRef.h"

#include "career/prefs/PlayerPrefHandler.h"
#include "core/idioms/Singleton.h"
#include "core/records/DataRef.h"
#include "vehicles/base/VehiclePrefabInit.h"

namespace QX::Generics {

REGISTER(VehiclesRef) {
    FIELDS(vehicleGlobalData);
}

void VehiclesRef::onCreate() {
    keepFirst(instance, *this);
}

bool VehiclesRef::bInstantiateVehicle(std::vector<int> vehicles) {
    return step(spawnRoster(std::move(vehicles)));
}

Routine VehiclesRef::spawnRoster(std::vector<int> vehicles) {
    const bool isAlone = menuSelection().currentGameMode == GameMode::kSingleVehicle;
    const int initList = isAlone ? VehiclePrefabInit::kSingleVehicleList : VehiclePrefabInit::kRaceList;
    for (int i = 0; i < countOf(vehicles); ++i) {
        const Ref<VehiclePrefabInit> init = createRacer(i).get<VehiclePrefabInit>();
        init->bInitVehicleInfo(initList, i, vehicles[i]);
        co_await until([&] { return init->b_InitDone; });
        listVehicles.push_back(init->vehicleInfo);
    }
}

SceneObject& VehiclesRef::createRacer(int rosterIndex) {
    SceneObject& racer = instantiate(chosenAircraft());
    racer.name = fmt::format("Player_{}", rosterIndex);
    return racer;
}

const Asset<Template>& VehiclesRef::chosenAircraft() const {
    const auto& rows = vehicleGlobalData->carParametersList;
    const int stored = playerPrefs().CurrentVehicleIndex;
    return rows.at(hasIndex(rows, stored) ? stored : 0).Prefab;
}

}  // namespace QX::Generics
