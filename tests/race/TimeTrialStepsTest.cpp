/*
 * Calls the time-trial steps by hand, in their order, and checks that they give four racers who
 * may move while the player's controls stay locked.
 */
#include "core/steps/SceneInitManager.h"
#include "core/steps/SceneStepsManager.h"
#include "race/setup/StepsAssistantTimeTrial.h"
#include "tests/race/RaceFixture.h"

namespace {

using TimeTrialStepsTest = RaceFixture;

TEST_F(TimeTrialStepsTest, SpawnFourRacersAndLetThemMoveWithoutTouchingTheRosterOrTheControls) {
    // This sequence has no steps in a race scene, so nothing else spawns anyone.
    open({.mode = SceneStepsManager::kMenuSequence, .players = 1});
    ASSERT_TRUE(runUntil([] { return SceneInitManager::instance->bAllowTransition; }));
    // A copy, not a reference, so that a change made by the steps would show.
    const std::vector<int> roster = GameModeGlobal::instance->vehicleIDList;

    StepsAssistantTimeTrial& steps = the<StepsAssistantTimeTrial>();
    // A step is called again until it returns true. The later steps need the vehicles that this
    // one creates.
    ASSERT_TRUE(runUntil([&] { return steps.bStep0_TT_InstantiateVehicle(); }));
    ASSERT_TRUE(runUntil([&] { return steps.bStep1_TT_InitialiseGameModules(); }));
    EXPECT_TRUE(steps.bStep2_TT_AllowVehiclesToMove());

    EXPECT_EQ(countOf(race().posList), 4);
    EXPECT_EQ(GameModeGlobal::instance->vehicleIDList, roster);
    EXPECT_TRUE(racer(3).get<VehicleInfo>()->b_IsVehicleAvailableToMove);
    EXPECT_FALSE(racer(0).get<VehicleInfo>()->b_IsPlayerInputAvailable);
}

}  // namespace
