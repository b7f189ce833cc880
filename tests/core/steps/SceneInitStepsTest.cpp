/*
 * Tests single initialisation steps by running them in small scenes: the menu step, the placing of
 * an aircraft, the timed loading steps and the per-platform selection flags. Most tests build a
 * flow, let a little time pass and compare the manager's done flag with the log or with another
 * component.
 */
#include "core/idioms/Gate.h"
#include "core/records/DataRef.h"
#include "core/startup/IntroInfo.h"
#include "core/steps/SceneInitManager.h"
#include "tests/support/GameTest.h"
#include "vehicles/base/VehiclePrefabInit.h"

using namespace QX::Generics;

namespace {

using SceneInitSteps = GameTest;

// The menu step runs the fifth entry of the sequences, hence the four empty ones before it.
// Test_02 stands in two of its three lists and logs "End" each time, so a count of one shows that
// the chain has started.
TEST_F(SceneInitSteps, TheMenuStepRunsItsChainAndWaitsForTheGate) {
    boot();
    setPlayerAvailable(false);
    build(R"(
- use: core/scene_flow
  with:
    auto: true
    init: [SceneInitAssistant.A_S104_DisplayMenuDependingGameMode]
    sequences:
      [{}, {}, {}, {}, {SceneStepsMultiList: [
        {methodsList: [SceneStepsManagerAssistant.Step2]},
        {methodsList: [SceneInitManager.Test_02, SceneStepsManagerAssistant.Step3]},
        {methodsList: [SceneInitManager.Test_02]}]}])");
    run(0.5F);
    EXPECT_EQ(logged("End"), 1);
    EXPECT_FALSE(the<SceneInitManager>().b_IsInitDone);
    // Between the two checks of the done flag only this call and four frames intervene, so it is
    // the player's availability that held the list back.
    setPlayerAvailable(true);
    frames(4);
    EXPECT_TRUE(the<SceneInitManager>().b_IsInitDone);
}

TEST_F(SceneInitSteps, TheListGoesOnWhileAPlacedAircraftInitialises) {
    boot();
    build(R"(
- use: core/scene_flow
  with: {auto: true, init: [SceneInitAssistant.A_S105_InstantiateAnAirplane(aircraft/trainer)]})");
    frames(3);
    EXPECT_TRUE(the<SceneInitManager>().b_IsInitDone);
    EXPECT_FALSE(the<VehiclePrefabInit>().b_InitDone);
    // The aircraft needs more than the three frames above but must be ready within a second. A
    // step that waited for it would have kept b_IsInitDone false.
    EXPECT_TRUE(runUntil([] { return the<VehiclePrefabInit>().b_InitDone; }, 1));
}

TEST_F(SceneInitSteps, TheIdleLoadStepsTakeTheirTurns) {
    build(R"(
- IntroInfoAssistant: {bDisplayDebugLog: true}
  IntroInfo:
    methodsListLoad:
      - IntroInfoAssistant.B_05_LoadVehicles
      - IntroInfoAssistant.B_06_LoadChampionship
      - IntroInfoAssistant.B_07_LoadTracks
      - IntroInfoAssistant.B_09_LoadCustomData
      - IntroInfoAssistant.B_10_Patcher)");
    run(0.9F);
    EXPECT_EQ(logged("Loaded"), 0);
    run(0.4F);
    EXPECT_TRUE(the<IntroInfo>().isDataLoaded);
    for (const char* line : {"Vehicles Loaded", "Championship Loaded", "Check for patch"}) EXPECT_EQ(logged(line), 1);
}

TEST_F(SceneInitSteps, ThePlatformPicksItsOwnSelectionFlags) {
    boot();
    GlobalDatas& platform = *the<IntroInfo>().globalDatas;
    // The two pairs of flags are set to opposite values, so an answer tells which pair it came
    // from. Platform 0 gives true and false, as the DesktopOther flags do, and platform 1 gives
    // false and true, as the Mobile ones do. Platform 2 allows navigation although
    // b_DesktopOtherUIEnterSelect is false.
    platform.b_DesktopOtherPageInSetSelected = platform.b_MobileUIEnterSelect = true;
    platform.b_MobilePageInSetSelected = platform.b_DesktopOtherUIEnterSelect = false;
    for (const auto& [id, pageIn, navigation] : {std::tuple{0, true, false}, {1, false, true}, {2, true, true}}) {
        platform.selectedPlatform = id;
        EXPECT_EQ(GlobalDatas::returnPageInSetSelectedButtonAllowed(), pageIn) << id;
        EXPECT_EQ(GlobalDatas::returnButtonNavigationAllowed(), navigation) << id;
    }
}

}  // namespace
