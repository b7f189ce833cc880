/*
 * Flies spawned aircraft frame by frame and checks speed, steering, sound, pausing, the boundary
 * warning and the computer pilot. The tests set fields or post input, let a fixed time pass and
 * compare the result with a value worked out from the settings or measured earlier in the same
 * flight. The computer pilot's tests build the track before they spawn, while the others need
 * none.
 */
#include "engine/audio/AudioSource.h"
#include "race/pilot/VehicleAI.h"
#include "tests/vehicles/FlightTest.h"
#include "vehicles/aircraft/WarningSignal.h"
#include "vehicles/input/VehicleInputs.h"

using FlightController = FlightTest;

TEST_F(FlightController, TheThrottleSetsACapThatIsNeverExceeded) {
    takeOff();
    AirplaneController& plane = aircraft();
    // The cap is defaultSpeed + refSpeed, here 40 + 30 = 70, and speed starts at refSpeed, which
    // is full throttle.
    plane.defaultSpeed = 40;
    plane.speed = plane.refSpeed = 30;
    plane.reachMaxAccSpeed = 30;
    plane.reachMinAccSpeed = 15;
    frames(3);
    hold(InputButton::kLeft);
    hold(InputButton::kDown);
    // Two seconds of a diving turn, checked in every frame, so that even a brief excess fails.
    for (int i = 0; i < 120; ++i) {
        frames();
        ASSERT_NEAR(airspeed(), 70, 0.001F);
    }

    // Holding this key closes the throttle at reachMinAccSpeed, 15 per second: from 30 to 15 in
    // one second and to 0 within 2.05, which leaves defaultSpeed alone.
    hold(InputButton::kAccelerator);
    run(1);
    EXPECT_NEAR(plane.speed, 15, 0.3F);
    run(1.05F);
    EXPECT_EQ(plane.speed, 0);
    EXPECT_NEAR(airspeed(), 40, 0.01F);
    hold(InputButton::kAccelerator, false);
    // After the release it opens at reachMaxAccSpeed, 30 per second, so half a second gives 15.
    run(0.5F);
    EXPECT_NEAR(plane.speed, 15, 0.6F);
}

TEST_F(FlightController, TheControlsAreDeadBelowIdleSpeed) {
    takeOff();
    // The limit of 5 itself answers. The refused case comes first, because b_Left stays set once
    // the other has raised it.
    for (const auto& [throttle, answers] : {std::pair{4.9F, false}, {5.F, true}}) {
        aircraft().speed = throttle;
        part<VehicleInputs>().DirLeftGetKeyPressed.raise();
        EXPECT_EQ(aircraft().b_Left, answers);
    }
}

class AnalogSteering : public FlightTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Sticks, AnalogSteering, testing::Values("Joystick1Axis1", "TouchHorizontal"));

TEST_P(AnalogSteering, HalfAStickTurnsAtHalfTheRateEitherWay) {
    takeOff();
    const std::string axis = GetParam();
    const auto turnAt = [&](float push) {
        // A second with the stick centred lets the turn of the previous push die away before the
        // next is measured.
        input().setVirtualAxis(axis, 0);
        run(1);
        input().setVirtualAxis(axis, push);
        return turnDuring(1);
    };
    const float full = turnAt(1);
    // Without this floor, an aircraft that did not turn at all would pass the two comparisons
    // below.
    EXPECT_GT(full, 40);
    EXPECT_NEAR(turnAt(0.5F), full / 2, 1);
    EXPECT_NEAR(turnAt(-0.5F), -full / 2, 1);
}

TEST_F(FlightController, TheSoundsFollowTheDiveAndTheThrottle) {
    takeOff();
    AirplaneController& plane = aircraft();
    const float cruisePitch = plane.aSourceEngineSound->pitch;
    EXPECT_TRUE(plane.aSourceWind->isPlaying());

    press(InputButton::kUp, 1);
    EXPECT_EQ(plane.aSourceFallSound->volume, 0);
    EXPECT_LT(plane.aSourceEngineSound->pitch, cruisePitch - 0.1F);
    // Six seconds are enough to reach the steepest dive, pitchMin, where the sounds have their
    // extreme values.
    press(InputButton::kDown, 6);
    EXPECT_NEAR(plane.CheckAngle(), plane.pitchMin, 1);
    EXPECT_NEAR(plane.aSourceFallSound->volume, 0.7F, 0.02F);
    EXPECT_NEAR(plane.aSourceEngineSound->pitch, cruisePitch + 0.4F, 0.02F);

    hold(InputButton::kAccelerator);
    run(4);
    EXPECT_LT(plane.aSourceEngineSound->volume, 0.05F);
    EXPECT_LT(plane.aSourceWind->volume, 0.05F);
}

TEST_F(FlightController, APauseHoldsTheAircraftAndGivesItsMotionBack) {
    takeOff();
    const Vec3 velocity = aircraft().rb->velocity;
    setPaused(true);
    // The second call checks that pausing while paused does not overwrite the stored motion with
    // that of an aircraft already held.
    setPaused(true);
    frames(3);
    const Vec3 position = body().position();
    hold(InputButton::kLeft);
    EXPECT_EQ(turnDuring(1), 0);
    EXPECT_TRUE(isNear(body().position(), position));

    setPaused(false);
    // Compared before another frame runs, as the left key is still held and would begin a turn.
    EXPECT_TRUE(isNear(aircraft().rb->velocity, velocity));
    EXPECT_FALSE(aircraft().rb->isKinematic);
}

TEST_F(FlightController, TheBoundaryWarningBlinksFasterCloseUpAndGoesOnTurningAway) {
    build(R"(
- {name: Wall, layer: Boundary, position: [0, 200, 101], BoxCollider: {size: [400, 400, 2], isTrigger: true}}
- {name: Warning, CanvasGroup: {}, WarningSignal: {ID: 0}, children: [{name: Sign, active: false}]}
)");
    spawn({0});
    EXPECT_TRUE(at("Warning/Sign").isActive());
    // The wall is 2 thick around z = 101, so its near face is 100 from the aircraft: 1 - 100 / 250
    // = 0.6. A nearer wall gives a higher value.
    EXPECT_NEAR(the<WarningSignal>().warningSpeed, 1 - 100.F / 250, 0.001F);

    // The identity rotation is the reverse of the heading that spawning gives, so the aircraft now
    // faces away from the wall.
    aircraft().InitVehicleGyroPosition({});
    frames(2);
    EXPECT_FALSE(at("Warning/Sign").isActive());
}

TEST_F(FlightController, AComputerPilotKeepsToItsLimitsAndFliesNoseFirstBankedIntoTheTurn) {
    buildTrack();
    spawn({0, 1});
    release();
    AirplaneController& plane = aircraft(1);
    float steepestBank = 0;
    // Follows the first leg along +z and the right turn after it, until the aircraft is 600 along
    // the second leg. `before` is the velocity ahead of each physics step.
    for (Vec3 before = plane.rb->velocity; body(1).position().x < 600; before = plane.rb->velocity) {
        world().runFrame(kPhysicsStep);
        // Ends the loop if the pilot never gets round the corner.
        ASSERT_LT(gameTime(), 60);
        const float cap = plane.defaultSpeed + plane.refSpeed + part<VehicleAI>(1).OffsetSpeedDistanceAiToP1;
        ASSERT_LE(airspeed(1), cap + 0.01F);
        // Velocity may change by at most 300 per second, scaled to one step, in size and direction
        // together.
        ASSERT_LE(glm::distance(plane.rb->velocity, before), 300 * kPhysicsStep + 0.01F);
        if (body(1).position().z > 300) {
            ASSERT_LT(angleBetween(-body(1).forward(), plane.rb->velocity), 15);
        }
        // The corner is a right turn, so the bank looked for is positive.
        steepestBank = std::max(steepestBank, bank(1));
    }
    EXPECT_GT(steepestBank, 15);
    EXPECT_TRUE(plane.isUnderPower());
}

TEST_F(FlightController, TheAutopilotBanksWithoutTouchingTheLevelBankOfTheScene) {
    buildTrack();
    spawn({0, 1});
    const Vec3 level{0, 0, 3};
    // A level bank other than zero shows whether the autopilot writes its own bank into this field
    // instead of autopilotBank.
    aircraft(1).FakeRot_Left_Neutral = level;
    release();
    run(3);
    EXPECT_EQ(aircraft(1).FakeRot_Left_Neutral, level);
    EXPECT_NE(aircraft(1).autopilotBank, Vec3{});
}
