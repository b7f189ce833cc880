/*
 * Checks the geometry of a closed path and of what is built on it. Small loops with round numbers
 * let positions, directions and distances be stated by hand, and the fast nearest-point search is
 * held against a plain scan of every sample. Alternative sections are checked by the order of
 * names in the loop they produce, and the boundary by rays cast from inside it.
 */
#include "engine/physics/Casts.h"
#include "race/course/LimitCollider.h"
#include "race/path/AltPath.h"
#include "race/path/PathRef.h"
#include "tests/support/WorldTest.h"

using namespace QX::Generics;

namespace {

class PathTest : public WorldTest {
protected:
    // A square with sides of 100, so checkpoint c1 is at distance 100, c2 at 200 and c3 at 300.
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
    // Four checkpoints give five distances: the last, 400, closes the loop back at c0. Lengths
    // follow the straight chords, not the curve.
    EXPECT_EQ(path.checkpointsDistanceFromPathStart, (std::vector<float>{0, 100, 200, 300, 400}));

    // Distance 150 is halfway from c1 to c2. The curve weights the four nearest checkpoints by -1,
    // 9, 9 and -1 sixteenths, so z is (9*100 + 9*100) / 16 = 112.5. Distances outside the loop are
    // clamped and not wrapped: 900 gives the start and not c1.
    const std::pair<float, Vec3> points[] = {{-5, {0, 0, 0}},        {0, {0, 0, 0}},   {150, {50, 0, 112.5F}},
                                             {350, {50, 0, -12.5F}}, {400, {0, 0, 0}}, {900, {0, 0, 0}}};
    for (const auto& [distance, point] : points) {
        EXPECT_LT(glm::distance(path.TargetPositionOnPath(distance), point), 1e-3F) << distance;
    }
    EXPECT_GT(path.TargetRotationOnPath(150).x, 0.99F);
    // The second argument reverses the direction of travel.
    EXPECT_LT(path.TargetRotationOnPath(150, true).x, -0.99F);
    // No path lies ahead at the very end, so the direction is the zero vector; normalizing it
    // would fail.
    EXPECT_EQ(path.TargetRotationOnPath(400), Vec3(0));
    // Fractions of an index lie between checkpoints and negative ones count back from the start:
    // -0.5 is the middle of the last leg, 300 to 400.
    EXPECT_FLOAT_EQ(path.distanceOf(-0.5F), 350);
}

// On the square the curve comes close to its greatest speed; on the other loop a short, steep leg between long ones
// makes it overshoot. The searched span often takes in the loop's end.
TEST_F(PathTest, TheNearestSampleIsTheOneThatAScanOfEverySampleFinds) {
    const Path& square = *build(kSquare).get<Path>();
    const Path& steep = *build(R"(
- name: Steep
  Path: {checkpoints: ./*}
  children:
    - {name: c$(index), position: $item, each: [[0, 0, 0], [0, 0, 300], [10, 40, 310], [200, 0, 300], [210, -30, 20]]}
)")
                             .get<Path>();
    for (const Path* path : {&square, &steep}) {
        const auto scanned = [path](Vec3 position, float from, float samples) {
            float nearest = 0;
            float smallest = 1e10F;
            for (float sample = 0; sample < samples; ++sample) {
                // The span may begin before 0 or run past the end, so every sample is wrapped back
                // into the loop.
                const float distance = repeat(from + sample / samples * 200, path->pathLength);
                const Vec3 gap = path->PositionOnPath(distance) - position;
                // Strictly smaller, so the first of two equally near samples wins; the search must
                // settle ties in the same way.
                if (glm::dot(gap, gap) < smallest)
                    std::tie(smallest, nearest) = std::pair(glm::dot(gap, gap), distance);
            }
            return nearest;
        };
        for (float distance = 0; distance < path->pathLength; distance += 3) {
            for (const Vec3& offset : {Vec3(0), Vec3(30, 0, 0), Vec3(0, 25, -10), Vec3(200, 0, 0)}) {
                const Vec3 position = path->PositionOnPath(distance) + offset;
                for (const float drift : {-90.F, -60.F, -20.F, 0.F, 45.F, 80.F}) {
                    // With 37.5 the step is 200 / 37.5 = 5.33 and the last sample falls short of
                    // the span's end, which covers counts that are not whole.
                    for (const float samples : {50.F, 37.5F}) {
                        // The span of 200 is centred up to 90 away from the true spot. At distance
                        // 0 and a drift of -90 it starts at -190, so it takes in the loop's end.
                        const float from = distance + drift - 100;
                        // Compared exactly: the search has to return the very same sample, not one
                        // close to it.
                        ASSERT_EQ(path->nearestSample(position, from, 200, samples, 1e5F),
                                  scanned(position, from, samples))
                            << path->object().name << " " << distance << " " << drift << " " << samples;
                    }
                }
            }
        }
    }
    // The point is 5000 away while the limit is 1000, so no sample qualifies and 0 is returned.
    EXPECT_EQ(square.nearestSample({0, 5000, 0}, 0, 200, 50, 1000), 0);
}

TEST_F(PathTest, TooFewCheckpointsBuildNothing) {
    // Announced before the build, since the path reports the error while it is being built.
    expectError("Checkpoints are missing in this path: Short");
    const Path& path = *build("[{name: Short, Path: {checkpoints: ./*}, children: [{name: c, each: 3}]}]").get<Path>();
    EXPECT_EQ(logged("Checkpoints are missing"), 1);
    EXPECT_EQ(path.pathLength, 0);
}

TEST_F(PathTest, ASectionReplacesWhatLiesBetweenItsEnds) {
    build(kSquare);
    // From c0 to c3 the section drops c1 and c2, and between neighbours it drops nothing. From c1
    // to c0 it replaces the rest of the loop, c2 and c3. Without a start, the result is empty.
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
    // Once over all four cases, so the three complete sections raised no error.
    EXPECT_EQ(logged("checkpointStart is missing. Check object S"), 1);
}

TEST_F(PathTest, TheBoundaryHasNoGapAndKeepsItsDistance) {
    build(std::string(kSquare) + "- {name: Limit, LimitCollider: {path: /Path, distanceToPath: 150, height: 300}}");
    frames();
    const Vec3 centre{50, 20, 50};
    // Steps of 0.7 degrees send more than 500 rays round the loop, so that a slit between two wall
    // pieces would let one through.
    for (float heading = 0; heading < 360; heading += 0.7F) {
        const auto hit = castRay(centre, fromEuler({0, heading, 0}) * kForward, 1000);
        ASSERT_TRUE(hit) << heading;
        // From the centre it is 50 to a side, about 12.5 more for the curve's bulge and 150 to the
        // wall, which makes about 212.
        EXPECT_NEAR(hit->distance, 215, 10) << heading;
    }
    // The boundary is closed on top as well, at its height of 300.
    EXPECT_NEAR(castRay(centre, kUp, 1000).value().point.y, 300, 0.1F);
}

}  // namespace
