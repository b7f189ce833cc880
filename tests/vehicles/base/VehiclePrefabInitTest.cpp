/*
 * Polls a vehicle's initialisation until it reports that it is done. The first argument picks a
 * list from the YAML: list 0 is empty and finishes at once, while list 1 has three steps, of which
 * the middle one blocks the last until a flag is set.
 */
#include "core/steps/SceneInitManager.h"
#include "tests/support/WorldTest.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/base/VehiclePrefabInit.h"

using namespace QX::Generics;

namespace {

// SceneInitManager.Test_01 stands for a step that takes time: it holds until its flag is set.
constexpr const char* kVehicle = R"(
- name: Vehicle
  VehiclePrefabInitAssistant: {}
  SceneInitManager: {b_Test: false}
  VehiclePrefabInit:
    initVehiclePrefabList:
      - methodsList: []
      - methodsList:
          - Body:VehicleInfo.bInitVehicleInfo
          - SceneInitManager.Test_01
          - VehiclePrefabInitAssistant.EnableObject(Done)
  children:
    - {name: Body, VehicleInfo: {}}
    - {name: Done, active: false}
)";

using VehicleInitList = WorldTest;

TEST_F(VehicleInitList, AnEmptyListIsDoneOnTheFirstCall) {
    build(kVehicle);
    EXPECT_TRUE(the<VehiclePrefabInit>().bInitVehicleInfo(0, 0, 0));
    EXPECT_TRUE(the<VehiclePrefabInit>().b_InitDone);
}

TEST_F(VehicleInitList, StepsTakeTurnsAndFindTheRosterAlreadyStored) {
    build(kVehicle);
    VehiclePrefabInit& init = the<VehiclePrefabInit>();
    // Runs list 1 with player number 3 and vehicle data id 4.
    const auto poll = [&] { return init.bInitVehicleInfo(1, 3, 4); };
    EXPECT_FALSE(poll());
    frames(5);
    EXPECT_FALSE(poll());
    // The first step has run and the second still holds, so the numbers are stored but Done stays
    // inactive.
    EXPECT_EQ(the<VehicleInfo>().playerNumber, 3);
    EXPECT_EQ(init.vehicleDataID, 4);
    EXPECT_FALSE(at("Vehicle/Done").isActive());

    the<SceneInitManager>().b_Test = true;
    // Polls once per frame, as the remaining steps may need several calls.
    EXPECT_TRUE(runUntil(poll, 1));
    EXPECT_TRUE(at("Vehicle/Done").isActive());
    EXPECT_FALSE(init.b_InitInProgress);
}

}  // namespace
