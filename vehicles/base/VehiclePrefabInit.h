#pragma once

#include "core/idioms/BoolStep.h"
#include "core/records/VehicleGlobalData.h"
#include "core/steps/MethodList.h"

namespace QX::Generics {

class VehicleInfo;

/// On a vehicle's root: runs one of its init lists. No vehicle component works until `b_InitDone` is set.
class VehiclePrefabInit : public PairStepComponent {
public:
    static constexpr int kRaceList = 0;
    static constexpr int kDisplayList = 1;
    static constexpr int kSingleVehicleList = 2;

    struct initVehiclePrefab {
        StepList methodsList;
    };

    bool b_AutoInit = false;
    int currentSelectedList = kRaceList;
    std::vector<initVehiclePrefab> initVehiclePrefabList;
    Ref<VehicleInfo> vehicleInfo;
    int playerNumber = 0;
    int vehicleDataID = 0;

    bool bInitVehicleInfo(int whichInit, int playerID, int vehicleID);

    /// Row `vehicleDataID` of the vehicle records; none where there are no records.
    const VehicleGlobalData::CarParameters* vehicleRow() const;

protected:
    void onFirstRun() override;

private:
    Routine runInitList(int whichInit, int playerID, int vehicleID);
};

}  // namespace QX::Generics
