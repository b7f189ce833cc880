#pragma once

#include "core/idioms/BoolStep.h"
#include "vehicles/base/VehicleInfo.h"

namespace QX::Generics {

struct VehicleGlobalData;

/// Spawns the racers of a race or a mission, and lists them by roster index.
class VehiclesRef : public PairStepComponent {
public:
    static inline Ref<VehiclesRef> instance;

    std::vector<Ref<VehicleInfo>> listVehicles;
    Asset<VehicleGlobalData> vehicleGlobalData;

    /// `vehicles` holds the vehicle id of each roster index.
    bool bInstantiateVehicle(std::vector<int> vehicles);

protected:
    void onCreate() override;

private:
    Routine spawnRoster(std::vector<int> vehicles);
    SceneObject& createRacer(int rosterIndex);
    const Asset<Template>& chosenAircraft() const;
};

}  // namespace QX::Generics
