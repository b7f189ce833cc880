/*
 * Puts on-screen controls under several fingers and reads the result through the same input axes
 * and keys that other devices feed. Touches are told apart by their first argument, the finger
 * number, so a control can keep to the finger that took it.
 */
#include "engine/input/Input.h"
#include "tests/support/InterfaceTest.h"

namespace {

using TouchControlsTest = InterfaceTest;

Vec2 steering() {
    return {input().axis("TouchHorizontal"), input().axis("TouchVertical")};
}

TEST_F(TouchControlsTest, TwoFingersSteerAndFireAtOnceAndHidingLetsGo) {
    buildPage("    [{use: ui/stick}, {use: ui/touch_button, with: {icon: missile, axis: Fire, key: Space}}]");
    touch(0, TouchPhase::Began, middleOf("Stick"));
    touch(1, TouchPhase::Began, middleOf("TouchButton"));
    touch(0, TouchPhase::Moved, middleOf("Stick") + Vec2(500, 0));
    // A third finger taps the stick while the first still holds it. It must neither steer upwards
    // nor let go of the stick when it lifts, and the pull of 500 units must be capped at 1.
    touch(2, TouchPhase::Began, middleOf("Stick") + Vec2(0, 60));
    touch(2, TouchPhase::Ended, middleOf("Stick") + Vec2(0, 60));
    EXPECT_EQ(steering(), Vec2(1, 0));
    EXPECT_EQ(input().axis("Fire"), 1);
    EXPECT_TRUE(input().isHeld(Key::Space));

    // Fingers 0 and 1 are never lifted, so hiding the page is the only thing that can release the
    // axes and the key.
    at("Canvas").setActive(false);
    frames(2);
    EXPECT_EQ(steering(), Vec2(0));
    EXPECT_EQ(input().axis("Fire"), 0);
    EXPECT_FALSE(input().isHeld(Key::Space));
}

TEST_F(TouchControlsTest, ArrowsSnapToTheirDirections) {
    const std::tuple<const char*, Vec2, const char*> cases[] = {{"8", {-1, 1}, "UpLeft"}, {"4", {0, 1}, "Up"}};
    for (const auto& [count, expected, arrow] : cases) {
        restart();
        buildPage(fmt::format("    - use: ui/arrows_{}", count));
        // The point lies 60 left and 80 above the centre. With eight arrows the nearest direction
        // is the diagonal, and with four it is up, because 80 outweighs 60. The diagonal gives
        // (-1, 1), not a vector of length 1.
        const Vec2 point = middleOf("Arrows") + Vec2(-60, 80);
        touch(0, TouchPhase::Began, point);
        EXPECT_EQ(steering(), expected);
        EXPECT_TRUE(widget(fmt::format("Arrows/{}/Lit", arrow)).isActive());
        touch(0, TouchPhase::Ended, point);
        EXPECT_EQ(steering(), Vec2(0));
    }
}

}  // namespace
