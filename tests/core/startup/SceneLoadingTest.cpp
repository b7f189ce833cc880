/*
 * Follows the loading of a scene from the request to the moment when the loading panel lifts.
 * Small scenes are supplied as assets, and their step lists call test steps that wait or write to
 * the log. The tests then load them from a pause, leave one before it is ready, or start straight
 * in one, and read the active scene, the panel and the number of log lines.
 */
#include "core/audio/MusicManager.h"
#include "core/idioms/Sounds.h"
#include "core/records/DataRef.h"
#include "core/startup/IntroInfo.h"
#include "core/startup/LoadScene.h"
#include "core/steps/SceneInitManager.h"
#include "engine/platform/Launch.h"
#include "engine/scene/Scenes.h"
#include "menus/loading/CanvasLoadingManager.h"
#include "tests/support/GameTest.h"

using namespace QX::Generics;

namespace {

class SceneLoadingTest : public GameTest {
protected:
    SceneLoadingTest() {
        // Race stops at Test_01 until b_Test is set, which keeps it initialising for as long as a
        // test needs. Mission runs its list by itself and logs "End".
        useAssets({{"scenes/Boot.yaml", "[{use: core/all_scenes}]"},
                   {"scenes/Race.yaml", R"(
- use: core/scene_flow
  with:
    init: [SceneInitAssistant.A_S102_InitGameMode]
    sequences: [{}, {SceneStepsMultiList: [{methodsList: [SceneInitManager.Test_01]}]}])"},
                   {"scenes/Mission.yaml",
                    "[{use: core/scene_flow, with: {auto: true, init: [SceneInitManager.Test_02]}}]"}});
    }

    static bool isCovered() { return the<CanvasLoadingManager>().isPanelShown(); }
};

TEST_F(SceneLoadingTest, TheScreenCoversALoadFromAPauseUntilTheModesFirstStepIsDone) {
    boot();
    playMusic(0);
    run(2);
    menuSelection().currentGameMode = GameMode::kTimeTrial;
    // Loading and its panel must go on although game time stands still.
    setTimeScale(0);
    the<LoadScene>().loadNamed("Race");
    // Comes while Race is still loading and must be ignored, so one finished load is logged and
    // Race is active.
    the<LoadScene>().loadNamed("Mission");
    run(3);
    EXPECT_EQ(scenes().activeName(), "Race");
    EXPECT_EQ(logged("Loading Scene -1with list 0is finished"), 1);
    EXPECT_FALSE(the<MusicManager>().currentSource());
    // The scene is loaded, but its mode's first step still waits, so the panel has to stay.
    EXPECT_TRUE(isCovered());

    the<SceneInitManager>().b_Test = true;
    run(0.2F);
    EXPECT_EQ(logged("Init Game Mode Done"), 1);
    EXPECT_FALSE(isCovered());
}

TEST_F(SceneLoadingTest, ASceneThatIsStillInitialisingCanBeLeft) {
    boot();
    menuSelection().currentGameMode = GameMode::kTimeTrial;
    for (const char* scene : {"Race", "Mission"}) {
        // b_Test is never set here, so Race is still waiting when Mission is asked for. Its
        // unfinished steps must not hold the panel or run on in the new scene.
        the<LoadScene>().loadNamed(scene);
        run(1);
    }
    EXPECT_EQ(scenes().activeName(), "Mission");
    EXPECT_EQ(logged("End"), 1);
    EXPECT_FALSE(isCovered());
}

TEST_F(SceneLoadingTest, ALaunchStraightIntoASceneLoadsTheSavesBeforeItsListRuns) {
    openFirstScene("Mission");
    // Stops as soon as the list has run, so the next check sees whether the saves were loaded by
    // then.
    ASSERT_TRUE(runUntil([this] { return logged("End") > 0; }));
    EXPECT_TRUE(the<IntroInfo>().isDataLoaded);
    run(1);
    // Another second has passed and the count is still one: loading the saves did not make the
    // list run twice.
    EXPECT_EQ(logged("End"), 1);
    EXPECT_FALSE(isCovered());
}

}  // namespace
