/*
 * Checks how VehicleInputs carries button states to the aircraft: opposite directions, the split
 * between players, the fixed keys and the block during a respawn. Each test takes off first,
 * changes keys or buttons and runs a few frames before it reads the aircraft's flags or counts
 * events.
 */
#include "tests/vehicles/FlightTest.h"
#include "vehicles/input/VehicleInputs.h"

using VehicleInputsTest = FlightTest;

TEST_F(VehicleInputsTest, ReleasingOneOfAPairLeavesTheOtherHeld) {
    takeOff();
    int resets = 0;
    hold(InputButton::kUp);
    hold(InputButton::kDown);
    frames(2);
    // Subscribed after the presses have settled, so only the releases are counted. The reset may
    // come only when neither of the pair is held.
    part<VehicleInputs>().DirResetUpDown.subscribe(body(), [&] { ++resets; });
    hold(InputButton::kDown, false);
    frames(5);
    EXPECT_EQ(resets, 0);
    hold(InputButton::kUp, false);
    frames(2);
    EXPECT_GT(resets, 0);
}

TEST_F(VehicleInputsTest, EachPlayerReachesOnlyTheirOwnAircraft) {
    menuSelection().HowManyPlayer = 2;
    buildTrack();
    takeOff({0, 1, 2});
    input().post(KeyEvent{InfoInputs::instance->button(1, InputButton::kLeft)._Keycode, true});
    frames(2);
    EXPECT_FALSE(aircraft(0).b_Left);
    EXPECT_TRUE(aircraft(1).b_Left);
    // Racer 2 has no player, as there are only two.
    EXPECT_FALSE(part<VehicleInputs>(2).ReturnActionAvailable());
}

TEST_F(VehicleInputsTest, OfTheFixedKeysLeftAndDownWin) {
    takeOff();
    part<VehicleInputs>().bUseQXInputManager = false;
    for (const Key key : {Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow}) {
        input().post(KeyEvent{key, true});
    }
    EXPECT_LT(turnDuring(0.5F), -10);
    EXPECT_TRUE(aircraft().b_Down);
    EXPECT_FALSE(aircraft().b_Up);
}

TEST_F(VehicleInputsTest, WhileRespawningTheBrakeKeepsItsStateAndNoPowerUpIsUsed) {
    takeOff();
    int powerUps = 0;
    part<VehicleInputs>().PowerUpGetKeyDown.subscribe(body(), [&] { ++powerUps; });
    hold(InputButton::kAccelerator);
    frames(2);
    ASSERT_TRUE(aircraft().b_Acceleration);

    part<VehicleInfo>().b_IsRespawn = true;
    hold(InputButton::kAccelerator, false);
    hold(InputButton::kPowerUp);
    frames(2);
    // The release during the respawn is not passed on. It takes effect afterwards without a new
    // key event, because the button's present state is read again.
    EXPECT_TRUE(aircraft().b_Acceleration);
    EXPECT_EQ(powerUps, 0);

    part<VehicleInfo>().b_IsRespawn = false;
    frames(2);
    EXPECT_FALSE(aircraft().b_Acceleration);
}
