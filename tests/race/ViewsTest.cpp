/*
 * Checks what is put on screen in a race: the layout for each player count, the countdown views,
 * flags, the minimap, the TV cameras and the congratulation. Most tests start a real race and
 * compare cameras and HUD objects with the racers' positions. The last two build a small scene
 * instead, so that they control the timing themselves. Timed checks add up successive runs, so
 * changing one duration shifts the checks after it.
 */
#include "core/pause/PauseManager.h"
#include "core/race/CamRef.h"
#include "core/text/CurrentText.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "race/countdown/Countdown.h"
#include "race/countdown/CountdownAssistant.h"
#include "race/flags/VehicleFlagManager.h"
#include "race/views/MinimapManager.h"
#include "race/views/TVSystem.h"
#include "tests/race/RaceFixture.h"
#include "tests/support/Near.h"
#include "vehicles/camera/Cam_Follow.h"

namespace {

class ViewsTest : public RaceFixture {
protected:
    static Camera& cameraOf(int player) { return *CamRef::instance->listCameras.at(player); }
    static SceneObject& rigOf(int player) { return Cam_Follow::rigsOf(player).at(0)->object(); }
    // Asks for the whole hierarchy, so an element under a hidden parent counts as hidden.
    static bool shows(const std::string& path) { return at("Race/Hud/" + path).isActiveInHierarchy(); }
};

TEST_F(ViewsTest, EachModeAndPlayerCountGetsItsLayout) {
    start(GameMode::kArcade, 1);
    EXPECT_EQ(cameraOf(0).viewport, Vec4(0, 0, 1, 1));
    EXPECT_FALSE(cameraOf(1).isLive());
    EXPECT_TRUE(shows("Players/Positions/Player 1"));
    EXPECT_FALSE(shows("Players/Player 2"));

    // A second race in the same test: the layout must be set anew, not carried over from one
    // player.
    start(GameMode::kTimeTrial, 2);
    EXPECT_EQ(countOf(race().posList), 2);
    // Viewports are x, y, width and height as parts of the screen, so the two players get the left
    // and the right half.
    EXPECT_EQ(cameraOf(0).viewport, Vec4(0, 0, 0.5F, 1));
    EXPECT_EQ(cameraOf(1).viewport, Vec4(0.5F, 0, 0.5F, 1));
    EXPECT_TRUE(cameraOf(1).isLive());
    EXPECT_TRUE(shows("Players/Player 2"));
    EXPECT_FALSE(shows("Players/Positions/Player 1") || shows("Players/Positions/Player 2"));
}

TEST_F(ViewsTest, TheCountdownShowsTwoViewsThenReleasesAfterThreeSeconds) {
    open({.mode = GameMode::kArcade, .players = 2});
    ASSERT_TRUE(runUntil([] { return shows("Countdown/3"); }));
    const Cam_Follow& rig = *Cam_Follow::rigsOf(1).at(0);
    // Each view gets one second and is checked in the middle of it, when the rig must have
    // arrived. The second half only moves the clock on.
    for (const Ref<SceneObject>& view : racer(1).get<camSystem>()->countdownRefPosCamList) {
        run(0.5F);
        EXPECT_LT(glm::distance(rig.object().position(), view->position()), 0.01F);
        run(0.5F);
    }
    // Two seconds have passed with the views, so this is 2.9: the rig is behind the vehicle
    // already, but the controls are still locked. The next run reaches 3.2, just after the
    // release.
    run(0.9F);
    EXPECT_EQ(rig.CamState, Cam_Follow::kVehicleMode);
    EXPECT_FALSE(racer(1).get<VehicleInfo>()->b_IsPlayerInputAvailable);
    run(0.3F);
    EXPECT_TRUE(Countdown::instance->b_IsCountdownEnded);
    EXPECT_TRUE(racer(1).get<VehicleInfo>()->b_IsPlayerInputAvailable);
}

TEST_F(ViewsTest, FlagsMarkOnlyTheOpponentsInPlainView) {
    start();
    run(1);
    const auto& flags = VehicleFlagManager::instance->listPlayerFlagsInfo.at(0).listPlaneFlags;
    EXPECT_EQ(flags[7]->name, "Flag_07");
    ASSERT_TRUE(flags[7]->isActive());
    // Both are screen positions, so the flag must sit within two pixels of its racer.
    EXPECT_LT(glm::distance(Vec2(flags[7]->position()), Vec2(cameraOf(0).worldToScreen(racer(7).position()))), 2);
    // Flag 0 belongs to the player's own aircraft.
    EXPECT_FALSE(flags[0]->isActive());
    const VehicleFlagManager& manager = *VehicleFlagManager::instance;
    EXPECT_EQ(flags[7]->get<Image>()->color.a, manager.flagAlpha);
    // The flag shrinks in proportion to distance up to 200 and no further: at 50 it loses a
    // quarter of the full reduction.
    const float farness = std::min(glm::distance(rigOf(0).position(), racer(7).position()) / 200, 1.F);
    const Vec3 scale = manager.flagScale - manager.ReduceFlagSizeWithEnemyDistance * farness;
    EXPECT_TRUE(isNear(flags[7]->localScale(), scale, 0.05F)) << "smaller with distance";

    put(6, cameraOf(0).object().toWorld({0, 0, -60}), track().directionAt(0));
    // As a trigger the wall stops nobody, yet on the Scenery layer it still blocks the view. It is
    // placed 0.6 of the way from the camera to racer 7.
    SceneObject& wall = build("[{name: Wall, layer: Scenery, BoxCollider: {size: 4, isTrigger: true}}]");
    wall.setPosition(lerp(cameraOf(0).object().position(), racer(7).position(), 0.6F));
    frames(2);
    EXPECT_FALSE(flags[6]->isActive());
    EXPECT_FALSE(flags[7]->isActive());
}

TEST_F(ViewsTest, TheMinimapShowsTheWholeTrackAndASpotOverEachRacer) {
    start();
    const Camera& camera = *at("Track/Minimap/Camera").get<Camera>();
    // The points are put at height 0, so only their place on the map matters.
    for (const Vec3& point : track().checkpointsPosition) EXPECT_TRUE(camera.frustum().sees({point.x, 0, point.z}));
    const SceneObject& spot = *MinimapManager::instance->spotList.at(4);
    // The spot floats at another height than the racer, so the vertical part is removed before
    // measuring.
    EXPECT_LT(glm::length(projectOnPlane(spot.position() - racer(4).position(), kUp)), 5);

    start(GameMode::kChosenVehicleCount, 0);
    EXPECT_TRUE(at("Track/Minimap/Camera").get<Camera>()->isLive());
}

TEST_F(ViewsTest, OnlyTheFollowedRacerSwitchesTheTvCameras) {
    // With no players the player camera is off and the first TV camera takes over.
    start(GameMode::kChosenVehicleCount, 0);
    TVSystem& tv = *TVSystem::instance;
    EXPECT_FALSE(cameraOf(0).isLive());
    EXPECT_EQ(Camera::main(), tv.camList[0]);

    TVSystemTrigger& cut = *at("Track/TV/Camera 2/Cut").get<TVSystemTrigger>();
    // Racer 1 isn't the one being followed, so flying through the cut must not change the camera.
    cut.onTriggerEnter(*racer(1).find("Hull")->get<Collider>());
    EXPECT_EQ(Camera::main(), tv.camList[0]);
    // Twice, as after a respawn.
    for (int pass = 0; pass < 2; ++pass) cut.onTriggerEnter(*racer(0).find("Hull")->get<Collider>());
    frames();
    EXPECT_EQ(Camera::main(), tv.camList[2]);
    // The middle of the viewport is (0.5, 0.5): the new camera must be aimed at the racer.
    EXPECT_LT(glm::distance(Vec2(tv.camList[2]->worldToViewport(racer(0).position())), Vec2(0.5F)), 0.01F);
}

TEST_F(ViewsTest, ATvZoomLastsTheSquareOfItsDurationAndAShakeEndsAtRest) {
    build(R"(
- name: TV
  TVSystem: {}
  Countdown:
    multiListStepEvents:
    - eventsAfterCountdown:
      - TVSystem.NewZoom([0, 20, 2, [[0, 0], [2, 1]]])
      - TVSystem.NewShake([0, 3, 5, 1, 1, -1])
  children: [{name: Rig, children: [{name: Lens, Camera: {fieldOfView: 60}}]}])");
    // No race set-up runs in this small scene, so the test sets bInit itself before the countdown
    // event starts the zoom and the shake.
    the<TVSystem>().bInit = true;
    Countdown::instance->BCountdown(0);
    const Camera& lens = the<Camera>();
    run(0.9F);
    EXPECT_EQ(lens.object().localPosition(), Vec3(3, -5, 0));
    run(1.1F);
    // At 2.0 seconds the shake is over and the lens is back at its origin. The zoom from 60 to 20
    // is only halfway, at 40, because a duration of 2 lasts 2 × 2 = 4 seconds; the check at 4.1
    // finds it complete.
    EXPECT_EQ(lens.object().localPosition(), Vec3(0));
    EXPECT_NEAR(lens.fieldOfView, 40, 1);
    run(2.1F);
    EXPECT_NEAR(lens.fieldOfView, 20, 0.01F);
}

TEST_F(ViewsTest, TheCongratulationFreezesInAPauseAndIsGoneAfterASecond) {
    build("[{name: Praise, Text: {}, CurrentText: {}, CountdownAssistant: {animCurve: linear}, PauseManager: {}}]");
    the<CountdownAssistant>().StepCongratulation(the<CurrentText>());
    EXPECT_FALSE(the<Text>().text.starts_with("Error"));
    // With a linear curve the scale reaches 0.5 after half a second. The second pass is paused, so
    // the same value must still be there after another half.
    for (const bool paused : {false, true}) {
        the<PauseManager>().Bool_IsGamePaused = paused;
        run(0.5F);
        EXPECT_NEAR(at("Praise").localScale().x, 0.5F, 0.05F);
    }
    the<PauseManager>().Bool_IsGamePaused = false;
    // Makes 1.1 seconds without the pause, just past the end.
    run(0.6F);
    EXPECT_EQ(at("Praise").localScale(), Vec3(0));
}

}  // namespace
