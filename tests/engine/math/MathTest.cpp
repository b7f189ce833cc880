/*
 * Pins down the conventions and edge cases of the vector, rotation, curve and random helpers with
 * small values that can be worked out by hand.
 */
#include <set>

#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "tests/support/Near.h"

namespace engine {

TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    // A positive x angle tips forward down: y = -sin 30 = -0.5 and z = cos 30 = 0.866.
    EXPECT_TRUE(isNear(fromEuler({30, 0, 0}) * kForward, {0, -0.5, 0.866}));
    EXPECT_TRUE(isNear(fromEuler({0, 90, 0}) * kForward, kRight));
    // z takes right to up, x takes up to forward, y takes forward to right.
    EXPECT_TRUE(isNear(fromEuler({90, 90, 90}) * kRight, kRight));
    EXPECT_NEAR(signedAngle(kForward, kRight, kUp), 90, 1e-3);
    EXPECT_NEAR(signedAngle(kForward, {0, 1, 1}, kRight), -45, 1e-3);
}

TEST(Math, EulerAnglesReadBackInAFullTurn) {
    EXPECT_TRUE(isNear(toEuler(fromEuler({-20, -90, 45})), {340, 270, 45}));
    EXPECT_TRUE(isNear(toEuler(fromEuler({0, 133, 0})), {0, 133, 0}));
    // Looking straight down, y and z turn about the same axis, so only 50 - 20 = 30 can be read
    // back, and z becomes 0.
    EXPECT_TRUE(isNear(toEuler(fromEuler({90, 50, 20})), {90, 30, 0}, 0.1F));
}

TEST(Math, LookRotationSurvivesVerticalAndEmptyDirections) {
    EXPECT_TRUE(isNear(toEuler(lookRotation({1, -1, 0})), {45, 90, 0}));
    EXPECT_TRUE(isNear(lookRotation(kUp) * kForward, kUp));
    EXPECT_EQ(lookRotation({}), Quat());
}

TEST(Math, ApproachesLandExactlyAndFactorsAreClamped) {
    EXPECT_EQ(moveTowards(0.9F, 1.F, 0.3F), 1);
    EXPECT_EQ(lerp(2.F, 4.F, 7.F), 4);
    EXPECT_TRUE(isNear(moveTowards(Vec3(), Vec3(3, 4, 0), 2.5F), {1.5, 2, 0}));
    // 300 is 60 degrees away the short way round, so a turn of 25 leads to 360 - 25 = 335.
    EXPECT_TRUE(isNear(toEuler(rotateTowards(Quat(), fromEuler({0, 300, 0}), 25)), {0, 335, 0}));
    EXPECT_NEAR(angleBetween(rotateTowards(kForward, -kForward, 30), kForward), 30, 1e-3);
    EXPECT_EQ(deltaAngle(350, 10), 20);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershoot) {
    const Curve curve = Curve::through({{0, 0}, {0.1, 1}, {1, 1.1}});
    EXPECT_FLOAT_EQ(curve.evaluate(0.1F), 1);
    EXPECT_FLOAT_EQ(curve.evaluate(9), 1.1F);
    // Each sample is at most the next, so the steep start may not swing above the nearly flat part
    // after it.
    for (int step = 0; step < 100; ++step) EXPECT_LE(curve.evaluate(step / 100.F), curve.evaluate((step + 1) / 100.F));
    EXPECT_FLOAT_EQ(Curve::easeIn().evaluate(0.5F), 0.25F);
}

TEST(Random, WholeRangesLeaveOutTheirEnd) {
    Random random(7);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) drawn.insert(random.range(-1, 3));
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
}

}  // namespace engine
