/*
 * Tests how a scene starts up: the load list runs first, behind the loading screen, and the
 * scene's own initialisation list follows. Each test passes its IntroInfo fields to launch(), lets
 * time run, and then judges by the log and by whether the loading panel is shown.
 */
#include "core/startup/IntroInfo.h"
#include "core/startup/IntroInfoAssistant.h"
#include "core/steps/SceneInitManager.h"
#include "menus/loading/CanvasLoadingManager.h"
#include "tests/support/WorldTest.h"

using namespace QX::Generics;

namespace {

class StartUpTest : public WorldTest {
protected:
    /// A scene with the loading screen, a start-up sequencer and an initialisation list that logs "End".
    void launch(const std::string& introInfo) {
        build(R"(
- use: core/loading_screen
- {use: core/scene_flow, with: {init: [SceneInitManager.Test_02]}}
- name: StartUp
  IntroInfoAssistant: {}
  IntroInfo: )" +
              introInfo);
    }

    static bool isCovered() { return the<CanvasLoadingManager>().isPanelShown(); }
};

TEST_F(StartUpTest, TheLoadListRunsBehindTheLoadingScreenAndThenTheScenesList) {
    launch("{methodsListLoad: [IntroInfoAssistant.B_05_LoadVehicles, IntroInfoAssistant.B_10_Patcher]}");
    run(0.5F);
    EXPECT_TRUE(isCovered());
    EXPECT_EQ(logged("End"), 0);
    run(1);
    EXPECT_EQ(logged("End"), 1);
    EXPECT_FALSE(isCovered());
    // The steps keep quiet unless asked.
    EXPECT_EQ(logged("Check for patch") + logged("Vehicles Loaded"), 0);
}

TEST_F(StartUpTest, AStartUpAlreadyDoneShowsNothingAndRunsNeitherList) {
    launch("{introAlreadyLoaded: true, methodsListLoad: [IntroInfoAssistant.B_10_Patcher]}");
    // The steps log only with this flag on, so it is set before the first frame. Without it, a
    // load step that did run would leave no line, and the count of zero below would prove nothing.
    the<IntroInfoAssistant>().bDisplayDebugLog = true;
    frames();
    EXPECT_FALSE(isCovered());
    run(1);
    EXPECT_EQ(logged("Check for patch") + logged("End"), 0);
    EXPECT_FALSE(the<IntroInfo>().isDataLoaded);
}

}  // namespace
