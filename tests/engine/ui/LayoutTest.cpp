/*
 * Builds small pages from YAML and compares the resulting boxes, in screen pixels with y upwards,
 * with positions worked out by hand. Pages are designed for 1280 by 720 and scaled as a whole to
 * the device's screen. Tests then move, hide, reorder or copy widgets to see that the layout
 * follows, and the last two cover the query for visible things and the errors for wrong data.
 */
#include "engine/platform/Device.h"
#include "engine/ui/events/ScreenQuery.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/Near.h"

namespace {

class LayoutTest : public InterfaceTest {
protected:
    static testing::AssertionResult liesAt(const std::string& path, Vec2 min, Vec2 max) {
        // isNear compares vectors of three parts, so z is filled with 0. A wrong lower corner is
        // reported before the upper one is looked at.
        const Bounds2 box = boxOf(path);
        const testing::AssertionResult first = isNear({box.min, 0}, {min, 0}, 0.01F);
        return first ? isNear({box.max, 0}, {max, 0}, 0.01F) : first;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndNothingIsCutOff) {
    buildPage(R"(
    - {name: Corner, Widget: {anchor: topRight, margin: [20, 10], size: [100, 50]}}
    - {name: Whole, Widget: {size: [1280, 720]}})");
    EXPECT_TRUE(liesAt("Corner", {1160, 660}, {1260, 710}));

    device().screenSize = {1024, 768};
    // The smaller ratio counts: 1024/1280 = 0.8 against 768/720 = 1.07. The margin becomes 16 by 8
    // and the size 80 by 40. Whole is then 576 high, which leaves 96 above and below.
    EXPECT_TRUE(liesAt("Corner", {928, 720}, {1008, 760}));
    EXPECT_TRUE(liesAt("Whole", {0, 96}, {1024, 672}));

    device().screenSize = {2520, 1080};
    // Here the height decides: 1080/720 = 1.5, so Whole is 1920 wide with 300 free on each side.
    EXPECT_TRUE(liesAt("Corner", {2340, 990}, {2490, 1065}));
    EXPECT_TRUE(liesAt("Whole", {300, 0}, {2220, 1080}));
}

TEST_F(LayoutTest, CodeMayMoveAWidgetByItsObjectOrItsPivot) {
    device().screenSize = {2560, 1440};
    buildPage(R"(
    - {name: Flag, active: false, Widget: {anchor: topLeft, pivot: 0.5, size: 10}}
    - {name: Wipe, Widget: {anchor: fill}, scale: [0.25, 1, 1]})");
    widget("Flag").setPosition({400, 300, 0});
    widget("Flag").setActive(true);
    frames(3);
    // The position is in screen pixels, while the size of 10 is doubled by the screen's scale.
    // Three frames of layout must not pull the widget back to its anchor.
    EXPECT_TRUE(liesAt("Flag", {390, 290}, {410, 310}));

    widget("Wipe").get<Widget>()->pivot = Vec2(1, 0.5);
    // A quarter of 2560 is 640, and a pivot at the right edge keeps that edge in place.
    EXPECT_TRUE(liesAt("Wipe", {1920, 0}, {2560, 1440}));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndFollowsItsChildren) {
    buildPage(R"(
    - name: Row
      Widget: {anchor: bottomLeft, size: [400, 100]}
      Layout: {spacing: 10, padding: 10, align: left, stretch: true}
      children:
        - {name: A, Widget: {size: 50}}
        - {name: B, Widget: {grow: 1}}
        - {name: C, Widget: {size: 60}})");
    // B takes what is left: 400 - 2 * 10 padding - 2 * 10 spacing - 50 - 60 = 250.
    EXPECT_TRUE(liesAt("Row/B", {70, 10}, {320, 90}));

    widget("Row/B").setActive(false);
    EXPECT_TRUE(liesAt("Row/C", {70, 10}, {130, 90}));
    widget("Row/C").setSiblingIndex(0);
    EXPECT_TRUE(liesAt("Row/A", {80, 10}, {130, 90}));
    widget("Row/C").destroy();
    // The box is looked at only after a frame, when the destroyed C is gone from the row.
    frames();
    EXPECT_TRUE(liesAt("Row/A", {10, 10}, {60, 90}));
}

TEST_F(LayoutTest, AGridWrapsAndGrowsWithItsCopies) {
    buildPage(R"(
    - name: Grid
      Widget: {anchor: topLeft, size: [250, 0]}
      Layout: {flow: grid, spacing: 10, align: topLeft, fit: true}
      children: [{name: Cell $(number), each: 2, Widget: {size: [100, 40]}}])");
    instantiate(widget("Grid/Cell 2"), {.parent = widget("Grid")}).name = "Copy";
    // Two cells need 210 of the 250, three would need 320, so the copy starts a second row. The
    // fitted height is 40 + 10 + 40 = 90.
    EXPECT_TRUE(liesAt("Grid/Copy", {0, 630}, {100, 670}));
    EXPECT_TRUE(liesAt("Grid", {0, 630}, {250, 720}));
}

TEST_F(LayoutTest, TheScreenQueryListsOnlyWhatCanBeSeen) {
    buildPage(R"(
    - {use: ui/label, with: {text: Behind}}
    - use: ui/panel
    - {use: ui/button, with: {label: <b>Go</b>}}
    - {use: ui/label, with: {text: Faded}, CanvasGroup: {alpha: 0}}
    - {use: ui/label, with: {text: Outside}, Widget: {offset: [2000, 0]}}
    - {name: Dimmer, Image: {color: black 0.5}})");
    EXPECT_EQ(visibleTexts(), std::vector<std::string>{"Go"});
    ASSERT_EQ(visibleControls().size(), 1U);
    EXPECT_EQ(visibleControls()[0].label, "Go");
    // The half transparent Dimmer leaves the button visible but lies in front of it, so it is
    // listed as covered.
    EXPECT_TRUE(visibleControls()[0].covered);
}

TEST_F(LayoutTest, WrongDataIsNamed) {
    const std::pair<const char*, const char*> cases[] = {{"Widget: {anchor: middle}", "no anchor named 'middle'"},
                                                         {"Image: {picture: nope}", "picture named 'nope'"},
                                                         {"Layout: {}", "needs a Widget"},
                                                         {"ScrollView: {}", "needs its content"},
                                                         {"Shortcut: {}", "needs a Button"}};
    for (const auto& [fields, message] : cases) {
        EXPECT_NE(buildError(fmt::format("- {{name: A, {}}}", fields)).find(message), std::string::npos) << fields;
    }
}

}  // namespace
