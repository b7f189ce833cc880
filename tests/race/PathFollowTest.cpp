#include "race/laps/LapCounterAndPosition.h"
#include "race/pilot/VehiclePathFollow.h"
#include "tests/vehicles/FlightTest.h"

namespace {

/// A vehicle that stands still on the first straight of the test loop, which runs along +z from the origin.
class PathFollowTest : public FlightTest {
protected:
    PathFollowTest() {
        buildTrack();
        spawn({0});
    }

    static VehiclePathFollow& path() { return part<VehiclePathFollow>(); }

    /// Where the progress is after one frame, with the vehicle at that distance along the straight.
    static float progressAfterAFrame(float progress, float vehicleAt) {
        path().progressDistance = progress;
        aircraft().InitVehiclePosition({0, 200, vehicleAt});
        frames();
        return path().progressDistance;
    }
};

TEST_F(PathFollowTest, TheProgressClosesHalfItsGapToAVehicleAheadAndNeverGoesBack) {
    EXPECT_NEAR(progressAfterAFrame(100, 110), 105, 0.05F);
    frames();
    EXPECT_NEAR(path().progressDistance, 107.5F, 0.05F);
    EXPECT_EQ(progressAfterAFrame(100, 90), 100);
}

TEST_F(PathFollowTest, TheProgressWrapsOnlyPastTheEndOfTheLoop) {
    const float length = path().Track->pathLength;
    EXPECT_EQ(progressAfterAFrame(length, -50), length);
    EXPECT_EQ(path().lapCounter, 0);
    EXPECT_NEAR(progressAfterAFrame(1.02F * length, -50), 0.02F * length, 0.01F);
    EXPECT_EQ(path().lapCounter, 1);
    EXPECT_NEAR(path().lapProgression, 0.02F, 1e-4F);
}

TEST_F(PathFollowTest, APlayersProgressIsPulledBackToTheLapCountersOnlyWhenFarOff) {
    auto& standings = build("- {name: Laps, LapCounterAndPosition: {}}").get<LapCounterAndPosition>()->posList;
    standings = {{0, 0}};
    standings[0].lastPathDistance = 300;
    EXPECT_EQ(progressAfterAFrame(450, -50), 450);
    EXPECT_EQ(progressAfterAFrame(451, -50), 300);
    EXPECT_EQ(progressAfterAFrame(150, -50), 150);
}

}  // namespace
