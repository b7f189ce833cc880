#pragma once

#include "core/records/VehicleGlobalData.h"

namespace QX::Generics {

/// The player's own copy of the aircraft rows, whose `isUnlocked` and `bShow` change and are saved.
class InfoVehicle : public Component {
public:
    static inline Ref<InfoVehicle> instance;

    std::vector<VehicleGlobalData::CarParameters> vehicleParametersInGameList;
    int currentVehicleDisplayedInTheGarage = 0;
    /// The vehicle id that each human player chose.
    std::vector<int> listSelectedVehicles;

    bool Init(const std::string& sData);
    /// The vehicle id at the garage's display position.
    int vehicleInGarage() const;

private:
    void onCreate() override;
};

inline VehicleGlobalData::CarParameters& vehicleRow(int vehicleID) {
    return InfoVehicle::instance->vehicleParametersInGameList.at(vehicleID);
}

}  // namespace QX::Generics
