/*
 * Turns the start of the track through a range of headings, slopes included, and compares the grid
 * places from StartLine with places computed here from the first two checkpoints. One vehicle is
 * moved from slot to slot.
 */
#include "race/grid/StartLine.h"
#include "race/path/PathRef.h"
#include "race/pilot/VehiclePathFollow.h"
#include "tests/vehicles/FlightTest.h"

using GridTest = FlightTest;

TEST_F(GridTest, RacersStandUprightInRowsThatCloseOnTheLineWhicheverWayTheTrackStarts) {
    buildTrack();
    spawn({0});
    build("[{StartLine: {pathRef: /Course, listOffsetOnGrid: [[-10, 2, 0], [10, 0, 0], [0, -4, 5]]}}]");
    struct Slot {
        int index;
        float back, left, down;
    };
    const Vec3 line = PathRef::instance->Track->checkpoints[0]->position();
    const std::vector<Vec3> ways{kForward,   -kForward,   kRight,     -kRight,          {1, 0, 1},
                                 {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}, {-1, 0.2F, 0.5F}, {-0.5F, -0.1F, -1}};
    for (const Vec3& along : ways) {
        SCOPED_TRACE(testing::Message() << "heading " << along.x << ' ' << along.y << ' ' << along.z);
        const Vec3 way = normalized(along);
        // The line is at checkpoint 0, so moving checkpoint 1 alone turns the start.
        PathRef::instance->Track->checkpoints[1]->setPosition(line + way * 500.F);
        const Vec3 left = normalized(glm::cross(way, kUp));
        // Offsets repeat after three racers: index 3 takes the first again, one row nearer at 175.
        // Index 2 is at 180, as its offset adds 5.
        for (const auto& [index, back, toLeft, down] :
             {Slot{-1, 225, -10, 2}, {1, 225, 10, 0}, {2, 180, 0, -4}, {3, 175, -10, 2}}) {
            StartLine::instance->ReturnGridPosition(index, body().parent());
            const Vec3 expected = line - way * back + left * toLeft - kUp * down;
            EXPECT_TRUE(isNear(body().position(), expected)) << index;
            EXPECT_TRUE(isNear(aircraft().heading(), way));
            // Upright means pitched with the slope but never rolled.
            EXPECT_TRUE(isNear(body().up(), normalized(kUp - way * way.y)));
            EXPECT_EQ(part<VehiclePathFollow>().offsetAIPos, Vec2(-toLeft, down));
        }
    }
}
