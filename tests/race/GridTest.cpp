#include "race/grid/StartLine.h"
#include "race/path/PathRef.h"
#include "race/pilot/VehiclePathFollow.h"
#include "tests/vehicles/FlightTest.h"

using GridTest = FlightTest;

TEST_F(GridTest, RowsCloseOnTheLineAndOffsetsTakeTurnsWhicheverWayTheTrackStarts) {
    buildTrack();
    spawn({0});
    build("[{StartLine: {pathRef: /Course, listOffsetOnGrid: [[-10, 0, 0], [10, 0, 0], [0, 0, 5]]}}]");
    struct Slot {
        int index;
        float back, left;
    };
    const Vec3 line = PathRef::instance->Track->checkpoints[0]->position();
    for (const Vec3& way : {kForward, kRight, -kRight}) {
        PathRef::instance->Track->checkpoints[1]->setPosition(line + way * 500.F);
        for (const auto& [index, back, left] : {Slot{-1, 225, -10}, {1, 225, 10}, {2, 180, 0}, {3, 175, -10}}) {
            StartLine::instance->ReturnGridPosition(index, body().parent());
            EXPECT_TRUE(isNear(body().position(), line - way * back + glm::cross(way, kUp) * left)) << index;
            EXPECT_TRUE(isNear(aircraft().heading(), way));
            EXPECT_EQ(part<VehiclePathFollow>().offsetAIPos.x, -left);
        }
    }
}
