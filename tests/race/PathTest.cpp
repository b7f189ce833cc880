#include "engine/physics/Casts.h"
#include "race/course/LimitCollider.h"
#include "race/path/AltPath.h"
#include "race/path/PathRef.h"
#include "tests/support/WorldTest.h"

using namespace QX::Generics;

namespace {

class PathTest : public WorldTest {
protected:
    static constexpr auto kSquare = R"(
- name: Path
  Path: {checkpoints: ./*}
  children:
    - {name: c$(index), position: $item, each: [[0, 0, 0], [0, 0, 100], [100, 0, 100], [100, 0, 0]]}
)";

    static std::string namesOf(const Checkpoints& loop) {
        std::string names;
        for (const Ref<SceneObject>& point : loop) names += point->name;
        return names;
    }
};

TEST_F(PathTest, MeasuresAlongChordsAndCurvesThroughItsCheckpoints) {
    const Path& path = *build(kSquare).get<Path>();
    EXPECT_EQ(path.checkpointsDistanceFromPathStart, (std::vector<float>{0, 100, 200, 300, 400}));

    const std::pair<float, Vec3> points[] = {{-5, {0, 0, 0}},        {0, {0, 0, 0}},   {150, {50, 0, 112.5F}},
                                             {350, {50, 0, -12.5F}}, {400, {0, 0, 0}}, {900, {0, 0, 0}}};
    for (const auto& [distance, point] : points) {
        EXPECT_LT(glm::distance(path.TargetPositionOnPath(distance), point), 1e-3F) << distance;
    }
    EXPECT_GT(path.TargetRotationOnPath(150).x, 0.99F);
    EXPECT_LT(path.TargetRotationOnPath(150, true).x, -0.99F);
    EXPECT_EQ(path.TargetRotationOnPath(400), Vec3(0));
    EXPECT_FLOAT_EQ(path.distanceOf(-0.5F), 350);
}

TEST_F(PathTest, TooFewCheckpointsBuildNothing) {
    expectError("Checkpoints are missing in this path: Short");
    const Path& path = *build("[{name: Short, Path: {checkpoints: ./*}, children: [{name: c, each: 3}]}]").get<Path>();
    EXPECT_EQ(logged("Checkpoints are missing"), 1);
    EXPECT_EQ(path.pathLength, 0);
}

TEST_F(PathTest, ASectionReplacesWhatLiesBetweenItsEnds) {
    build(kSquare);
    const std::pair<std::string, std::string> cases[] = {
        {"checkpointStart: /Path/c0, checkpointEnd: /Path/c3", "c0abc3"},
        {"checkpointStart: /Path/c1, checkpointEnd: /Path/c2", "c0c1abc2c3"},
        {"checkpointStart: /Path/c1, checkpointEnd: /Path/c0", "c0c1ab"},
        {"checkpointEnd: /Path/c2", ""}};
    expectError("checkpointStart is missing");
    for (const auto& [ends, loop] : cases) {
        SceneObject& section =
            build("[{name: S, AltPath: {tmpCheckpoints: ./*, " + ends + "}, children: [{name: a}, {name: b}]}]");
        EXPECT_EQ(namesOf(section.get<AltPath>()->checkpoints), loop);
    }
    EXPECT_EQ(logged("checkpointStart is missing. Check object S"), 1);
}

TEST_F(PathTest, TheBoundaryHasNoGapAndKeepsItsDistance) {
    build(std::string(kSquare) + "- {name: Limit, LimitCollider: {path: /Path, distanceToPath: 150, height: 300}}");
    frames();
    const Vec3 centre{50, 20, 50};
    for (float heading = 0; heading < 360; heading += 0.7F) {
        const auto hit = castRay(centre, fromEuler({0, heading, 0}) * kForward, 1000);
        ASSERT_TRUE(hit) << heading;
        EXPECT_NEAR(hit->distance, 215, 10) << heading;
    }
    EXPECT_NEAR(castRay(centre, kUp, 1000).value().point.y, 300, 0.1F);
}

}  // namespace
