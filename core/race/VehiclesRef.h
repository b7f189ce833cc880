#pragma once

#include "core/idioms/BoolStep.h"
#include "vehicles/base/VehicleInfo.h"

class AirplaneCameraHandler;
class AirplaneSpeedHandler;
class GameplayHandler;
class LevelManager;

namespace QX::Generics {

struct VehicleGlobalData;

/// Spawns the racers of a race or a mission, and lists them by roster index.
class VehiclesRef : public PairStepComponent {
public:
    static inline Ref<VehiclesRef> instance;

    std::vector<Ref<VehicleInfo>> listVehicles;
    Asset<VehicleGlobalData> vehicleGlobalData;
    /// A race has none of these four.
    Ref<LevelManager> levelManager;
    Ref<AirplaneCameraHandler> airplaneCameraHandler;
    Ref<AirplaneSpeedHandler> airplaneSpeedHandler;
    Ref<GameplayHandler> gameplayHandler;

    /// `vehicles` holds the vehicle id of each roster index.
    bool bInstantiateVehicle(std::vector<int> vehicles);
    /// Puts it at the start point of the level.
    void ResetPlanePosition(SceneObject& newVehicle) const;

protected:
    void onCreate() override;

private:
    Routine spawnRoster(std::vector<int> vehicles);
    SceneObject& createRacer(int rosterIndex);
    void handToMission(SceneObject& racer) const;
    const Asset<Template>& chosenAircraft() const;
};

/// A component on the body of the racer at `rosterIndex`; empty when there is no such racer.
template <class T>
Ref<T> ofRacer(int rosterIndex) {
    if (!VehiclesRef::instance) return nullptr;
    const Ref<VehicleInfo> racer = entryOrNone(VehiclesRef::instance->listVehicles, rosterIndex);
    return racer ? racer->object().get<T>() : nullptr;
}

}  // namespace QX::Generics
