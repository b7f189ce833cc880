/*
 * Flies an aircraft with a follow camera rig behind it and checks where the view goes. The main
 * fixture builds the rig and the track before takeoff; its tests then press or hold buttons, let
 * time run and read the rig, the scene camera or the look targets. A parameterised fixture on top
 * of it projects points onto a screen and measures how unevenly they move at several frame rates.
 * The last tests build small scenes of their own, for timed effect objects and for the camera's
 * layer mask.
 */
#include "engine/render/Camera.h"
#include "tests/vehicles/FlightTest.h"
#include "vehicles/camera/Cam_Follow.h"
#include "vehicles/camera/CameraFx.h"
#include "vehicles/damage/VehicleDamage.h"

class FollowCamera : public FlightTest {
protected:
    FollowCamera() {
        build("- {name: Rig, use: cameras/follow_rig, CamRef: {listCameras: [Fx/Shake/Camera]}}");
        buildTrack();
        takeOff();
    }

    static Cam_Follow& rig() { return the<Cam_Follow>(); }
    static SceneObject& camera() { return the<Camera>().object(); }
};

TEST_F(FollowCamera, BrakingPullsItInAndTheButtonCyclesTheViews) {
    const float base = rig().refDistance;
    // In free flight the rig trails 2 units beyond refDistance; the brake, whose button is
    // kAccelerator, takes those 2 units away.
    EXPECT_EQ(rig().distance, base + 2);
    press(InputButton::kAccelerator, 0.7F);
    EXPECT_NEAR(rig().distance, base, 0.05F);

    std::vector<int> views;
    // The second press falls in the pause and leaves the view at 1. The next two give 2 and then
    // 0, so the index wraps after 2.
    for (const bool paused : {false, true, false, false}) {
        setPaused(paused);
        press(InputButton::kCameraView, kFrame);
        views.push_back(rig().currentCamSelecected);
    }
    EXPECT_EQ(views, std::vector({1, 1, 2, 0}));
}

TEST_F(FollowCamera, ItWatchesTheExplosionThenIsBehindTheAircraftAgainThoughThePlayerBrakes) {
    // Kept in the aircraft's own frame, so that it can be compared again after the return, at
    // another place and heading.
    const Vec3 offset = body().toLocal(camera().position());
    // Read before the aircraft is moved: the rig must stay at this world position while the
    // explosion plays, not follow the aircraft.
    const Vec3 wreckView = rig().object().position();
    aircraft().InitVehiclePosition({1000, 200, 1000});
    part<VehicleDamage>().explodeAt({});
    hold(InputButton::kAccelerator);
    run(0.05F);
    EXPECT_GT(glm::distance(camera().position(), wreckView), 0.3F) << "it shakes";
    // At 1.85 s after the explosion the shake is over and the view is still on the wreck; at 2.15
    // s it is behind the aircraft. The brake is held throughout and would draw the rig closer, yet
    // the unbraked offset must be met within 1 unit.
    run(1.8F);
    EXPECT_TRUE(isNear(camera().position(), wreckView));
    run(0.3F);
    EXPECT_TRUE(isNear(body().toLocal(camera().position()), offset, 1));
}

TEST_F(FollowCamera, TheBoostShakeEndsWithTheBoost) {
    hold(InputButton::kBooster);
    run(0.4F);
    EXPECT_NE(at("Rig/Fx/Shake").localPosition(), Vec3(0));
    hold(InputButton::kBooster, false);
    run(0.5F);
    // Compared exactly: a remainder of the shake, however small, would leave the view off centre
    // after the boost.
    EXPECT_EQ(at("Rig/Fx/Shake").localPosition(), Vec3(0));
}

TEST_F(FollowCamera, TheLookTargetSwingsWithTheSteeringAndEasesInAfreshAtEachChange) {
    camSystem& targets = part<camSystem>();
    // Compares distances instead of positions, because the target eases towards a marker and need
    // not have reached it.
    const auto nearerTo = [&](const Ref<SceneObject>& marker, const Ref<SceneObject>& other) {
        const Vec3 target = targets.PosCamTarget->position();
        return glm::distance(target, marker->position()) < glm::distance(target, other->position());
    };
    hold(InputButton::kLeft);
    run(0.6F);
    EXPECT_TRUE(nearerTo(targets.PosLeft, targets.PosCenter));
    hold(InputButton::kLeft, false);
    hold(InputButton::kRight);
    // After 0.05 s the state is already 2, for right, but the swing speed is still below 0.1: it
    // starts again from low and does not carry over from the left swing.
    run(0.05F);
    EXPECT_EQ(targets.LRState, 2);
    EXPECT_LT(targets.LRRotSpeed, 0.1F);
    hold(InputButton::kRight, false);
    run(3);
    EXPECT_EQ(targets.LRState, 0);
    EXPECT_TRUE(nearerTo(targets.PosCenter, targets.PosRight) && nearerTo(targets.PosCenter, targets.PosLeft));
}

TEST_F(FollowCamera, AfterTheRaceItLooksLevelAtTheAircraft) {
    rig().InitCamViewAfterRace(body().find("Views/AfterRace"));
    run(4);
    EXPECT_NEAR(camera().forward().y, 0, 0.001F);
    // A level camera does not tilt towards the aircraft, so a difference in height stays in this
    // angle. That is why it only has to be below 8.
    EXPECT_LT(angleBetween(camera().forward(), body().position() - camera().position()), 8);
}

/// Jitter is the third difference of a point's place on a 1080-line screen: smooth motion has almost none, while a
/// point that moves in 50 steps a second has about twice its step.
class Smoothness : public FollowCamera, public testing::WithParamInterface<float> {
protected:
    // Perspective projection in which half the field of view covers 540 pixels: at 90 degrees the
    // tangent is 1, and a point as high as it is deep lands at 540. The point must not lie at
    // depth 0.
    static Vec2 onScreen(Vec3 point) {
        const Vec3 seen = camera().toLocal(point);
        return Vec2(seen) / seen.z * 540.F / std::tan(glm::radians(the<Camera>().fieldOfView / 2));
    }

    /// What two frames in three stay under through a slalom: the rest holds the real jolts of the controls.
    static float jitterOf(const std::function<Vec3()>& pick) {
        // Both turns go into one path, so the reversal between them is measured too. Each turn
        // lasts about 0.6 s at any rate: 36 frames at 60, 87 at 144.
        std::vector<Vec2> path;
        for (const auto& [turn, pitch] :
             {std::pair{InputButton::kLeft, InputButton::kUp}, {InputButton::kRight, InputButton::kDown}}) {
            hold(turn);
            hold(pitch);
            for (int i = 0; i < GetParam() * 0.6F; ++i) {
                world().runFrame(1 / GetParam());
                path.push_back(onScreen(pick()));
            }
            hold(turn, false);
            hold(pitch, false);
        }
        std::vector<float> jerks;
        // The third difference is zero for rest, steady speed and steady acceleration, and needs
        // three earlier points. At 60 frames a second 72 points give 69 values, and the one at
        // index 46 is returned.
        for (std::size_t i = 3; i < path.size(); ++i) {
            jerks.push_back(glm::length(path[i] - 3.F * path[i - 1] + 3.F * path[i - 2] - path[i - 3]));
        }
        std::ranges::sort(jerks);
        return jerks[jerks.size() * 2 / 3];
    }
};

TEST_P(Smoothness, NeitherTheAircraftNorTheLandJudders) {
    // Fixed once in the world, so its jitter comes from the camera alone. The wing tip is worked
    // out anew for each frame and adds the aircraft's own motion.
    const Vec3 landmark = body().position() + aircraft().heading() * 4000.F;
    const float land = jitterOf([&] { return landmark; });
    const float wingTip = jitterOf([] { return aircraft().Grp_MoveWithWings->toWorld({6, 0, 0}); });
    RecordProperty("pixels", fmt::format("land {:.2f} wing tip {:.2f}", land, wingTip));
    // Long frames hold more real change. Without the step interpolators both figures are 4 to 30 at any rate.
    const float allowed = GetParam() < 50 ? 3 : 0.6F;
    EXPECT_LT(land, allowed);
    EXPECT_LT(wingTip, allowed);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, Smoothness, testing::Values(30.F, 60.F, 144.F));

using CameraParts = GameTest;

TEST_F(CameraParts, AnEffectObjectShowsAfterItsDelayAndIsNotRestarted) {
    build(R"(
- name: Fx
  CameraFx:
    listVFXSequence: [{cameraShake: {b_ShakeEnable: false}, cameraEnableObj: {obj: Flash, delay: 0.5, duration: 1}}]
  children: [{name: Flash, active: false}])");
    std::vector<bool> seen;
    // Flash should show from 0.5 to 1.5 s, and the looks come at 0.4, 0.8, 1.2 and 1.6 s. If each
    // play began the delay again, 0.4 s would never be enough and Flash would stay hidden.
    for (int look = 0; look < 4; ++look) {
        the<CameraFx>().play(0);
        run(0.4F);
        seen.push_back(at("Fx/Flash").isActive());
    }
    EXPECT_EQ(seen, std::vector({false, true, true, false}));
}

TEST_F(CameraParts, ACameraSeesOnlyItsListedLayersOrElseAll) {
    build(R"(
- {name: Listed, Camera: {}, CamInitParams: {cullingMaskList: [Boundary]}}
- {name: Plain, Camera: {}, CamInitParams: {}})");
    frames();
    EXPECT_TRUE(at("Listed").get<Camera>()->cullingMask.has(kBoundarySlot.layer()));
    EXPECT_FALSE(at("Listed").get<Camera>()->cullingMask.has(kVehicleSlot.layer()));
    EXPECT_TRUE(at("Plain").get<Camera>()->cullingMask.has(kVehicleSlot.layer()));
}
