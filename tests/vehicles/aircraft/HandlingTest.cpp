// What makes each of the game's aircraft pleasant to fly, at its top speed in a race.

#include "tests/vehicles/FlightTest.h"

// Runs each test once per vehicle id; the constructor takes off, so a test body begins at top
// speed.
class Handling : public FlightTest, public testing::WithParamInterface<int> {
protected:
    Handling() { takeOff({GetParam()}); }

    // Adds the value to the test report with one decimal and returns it unrounded, so a call can
    // stand inside an expectation.
    static float record(const char* name, float value) {
        RecordProperty(name, fmt::format("{:.1f}", value));
        return value;
    }
};

TEST_P(Handling, ATapIsAnsweredAtOnceWithASmallCorrection) {
    hold(InputButton::kRight);
    float turn = turnDuring(0.1F);
    EXPECT_GT(record("turn_in_100ms", turn), 0.5F);
    EXPECT_GT(record("bank_in_100ms", bank()), 4);
    hold(InputButton::kRight, false);
    // The turn after the release is added, since the limit is on what the whole tap does.
    turn += turnDuring(1.5F);
    EXPECT_LT(record("tap_turn", turn), 5);
    EXPECT_NEAR(bank(), 0, 1);

    press(InputButton::kUp, 0.1F);
    EXPECT_GT(record("tap_climb", climb()), 1.5F);
    EXPECT_LT(climb(), 5);
}

TEST_P(Handling, AHeldTurnIsBankedAndTightEnoughForARingCourse) {
    hold(InputButton::kLeft);
    run(2);
    const float rate = record("turn_rate", -turnDuring(1));
    // Radius is speed over turn rate in radians: 100 at 45 degrees per second gives about 127.
    EXPECT_LT(record("radius", record("speed", airspeed()) / glm::radians(rate)), 145);
    EXPECT_LT(record("slide", angleBetween(aircraft().heading(), aircraft().rb->velocity)), 25);
    EXPECT_LT(bank(), -30);
    EXPECT_NEAR(body().position().y, 200, 0.5F);
}

TEST_P(Handling, LeftAloneItEasesBackToLevel) {
    press(InputButton::kUp, 1);
    const float steep = record("climb_in_1s", climb());
    EXPECT_GT(steep, 25);
    run(0.3F);
    // The climb must hold for a moment after the release before the easing shows.
    EXPECT_NEAR(climb(), steep, 0.5F);
    run(5);
    EXPECT_NEAR(record("climb_after_5s", climb()), 0, 2);
}

// The end is left out, so the ids are 0 to 5.
INSTANTIATE_TEST_SUITE_P(EveryAircraft, Handling, testing::Range(0, 6));
