/*
 * Plays touches, keys and scroll events against a page of controls and reads what they did. Button
 * tests compare the names collected by takeClicks, and the others read the state of the toggle,
 * slider or list. The page must be built before positions are asked for, since middleOf and boxOf
 * measure the controls as laid out.
 */
#include "engine/input/Input.h"
#include "tests/support/InterfaceTest.h"

namespace {

using PointerTest = InterfaceTest;

TEST_F(PointerTest, OnePressIsOneClickAndOnlyWhereItBeganAndEnded) {
    buildPage("    - {use: ui/button, name: Go}");
    click("Go");
    // Further frames give a click that is reported twice the time to show up, which would read "Go
    // Go".
    frames(5);
    EXPECT_EQ(takeClicks(), "Go");

    const Vec2 on = middleOf("Go");
    const Vec2 off{5, 5};
    // A click needs both ends of the touch on the button. Moving 20 units within it still counts,
    // while starting outside, ending outside or being cancelled does not. takeClicks must also
    // empty its record, or the "Go" of the first case would turn up in the second.
    const std::tuple<Vec2, TouchPhase, Vec2, const char*> cases[] = {{on, TouchPhase::Ended, on + 20.F, "Go"},
                                                                     {on, TouchPhase::Ended, off, ""},
                                                                     {off, TouchPhase::Ended, on, ""},
                                                                     {on, TouchPhase::Cancelled, on, ""}};
    for (const auto& [from, ending, to, clicks] : cases) {
        touch(0, TouchPhase::Began, from);
        touch(0, ending, to);
        EXPECT_EQ(takeClicks(), clicks);
    }
}

TEST_F(PointerTest, AnInertOrCoveredControlTakesNoClickByPointerOrKey) {
    // The flag says whether the button works, and then both ways must work: "Go Go" is one click
    // by pointer and one by Return. A later sibling covers an earlier one, but the sortOrder of a
    // canvas outranks the order in the list. A panel that does not block, or that is scaled to no
    // width, lets the press through.
    const std::pair<const char*, bool> cases[] = {
        {"{use: ui/button, name: Go, Button: {interactable: false}}", false},
        {"{use: ui/button, name: Go, CanvasGroup: {interactable: false}}", false},
        {"{use: ui/button, name: Go, CanvasGroup: {alpha: 0}}", false},
        {"{use: ui/button, name: Go}, {use: ui/panel}", false},
        {"{name: Over, Canvas: {sortOrder: 1}, Image: {}}, {use: ui/button, name: Go}", false},
        {"{use: ui/button, name: Go}, {name: Under, Canvas: {sortOrder: -1}, Image: {}}", true},
        {"{use: ui/button, name: Go}, {use: ui/panel, CanvasGroup: {blocks: false}}", true},
        {"{use: ui/button, name: Go}, {use: ui/panel, scale: [0, 1, 1]}", true},
        {"{use: ui/button, name: Go}, {use: ui/logo}, {use: ui/title}", true}};
    for (const auto& [objects, works] : cases) {
        // Each case needs a fresh scene, as every page has a button of the same name.
        restart();
        buildPage(fmt::format("    [{}]", objects));
        click("Go");
        eventSystem().select(widget("Go"));
        press(Key::Return);
        EXPECT_EQ(takeClicks(), works ? "Go Go" : "") << objects;
    }
}

TEST_F(PointerTest, ChoicesKeepExactlyOneOnAndASwitchFlips) {
    buildPage(R"(
    - {use: ui/choice, name: A, Toggle: {isOn: true}, Widget: {anchor: left}}
    - {use: ui/choice, name: B, Widget: {anchor: right}}
    - {use: ui/toggle, with: {onValueChanged: [../Lamp:setActive]}}
    - {name: Lamp, active: false})");
    click("B");
    // The second click on B must leave it on, since a choice cannot be clicked off and would
    // otherwise leave none chosen.
    click("B");
    EXPECT_FALSE(widget("A/On").isActive());
    EXPECT_TRUE(widget("B").get<Toggle>()->isOn);

    // The switch passes its new state to the lamp's setActive, so the lamp, which starts inactive,
    // follows it on and off.
    click("Toggle");
    EXPECT_TRUE(widget("Lamp").isActive());
    click("Toggle");
    EXPECT_FALSE(widget("Lamp").isActive());
}

TEST_F(PointerTest, ASliderFollowsAFingerAndTheKeys) {
    buildPage("    - {use: ui/slider, Slider: {minValue: -80, maxValue: 0}}");
    const Bounds2 track = boxOf("Slider/Track");
    touch(0, TouchPhase::Began, track.at({0.25, 0.5}));
    // A quarter of the way along a range from -80 to 0 is -80 + 0.25 * 80 = -60.
    EXPECT_NEAR(the<Slider>().value, -60, 0.01);
    EXPECT_NEAR(middleOf("Slider/Track/Handle").x, track.at({0.25, 0.5}).x, 0.01);
    // The finger ends far off the track, yet the slider keeps following it and stops at maxValue.
    touch(0, TouchPhase::Moved, {1270, 10});
    touch(0, TouchPhase::Ended, {1270, 10});
    EXPECT_EQ(the<Slider>().value, 0);
    press(Key::LeftArrow);
    // One key press moves the value by 8, a tenth of the range of 80.
    EXPECT_EQ(the<Slider>().value, -8);
}

TEST_F(PointerTest, DraggingAListScrollsItWithoutClickingAndHiddenRowsTakeNoClick) {
    buildPage("    - {use: ui/scroll_list, with: {items: [{use: ui/button, name: Row $(number), each: 8}]}}");
    const std::string rows = "List/Viewport/Content/Row ";
    // Row 6 lies outside the viewport at first, so this click must reach nothing. The empty
    // takeClicks below covers it together with the drag.
    click(rows + "6");
    const Vec2 start = middleOf(rows + "3");
    touch(0, TouchPhase::Began, start);
    touch(0, TouchPhase::Moved, start + Vec2(0, 100));
    EXPECT_NEAR(middleOf(rows + "3").y, start.y + 100, 0.1);
    touch(0, TouchPhase::Ended, start + Vec2(0, 100));
    run(2);
    EXPECT_EQ(takeClicks(), "");
    // A position of 0 is the end of the list and 1 its top. With the list at its end, Row 8 is in
    // view and can be clicked.
    EXPECT_NEAR(the<ScrollView>().normalizedPosition().y, 0, 1e-3);
    click(rows + "8");
    EXPECT_EQ(takeClicks(), "Row 8");

    the<ScrollView>().setVerticalPosition(1);
    EXPECT_NEAR(middleOf(rows + "3").y, start.y, 0.1);
    input().post(ScrollEvent{{0, -1}});
    run(1);
    EXPECT_GT(middleOf(rows + "3").y, start.y + 50);
}

}  // namespace
