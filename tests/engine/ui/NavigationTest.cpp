/*
 * Drives the interface with keys, a gamepad stick and direct calls, and checks which control is
 * selected and which are clicked. Most tests build a page, pass keys to walk() and compare the
 * joined names with the expected path; takeClicks() then tells what was pressed on the way. The
 * dialog page is shared by the tests about where the focus may go.
 */
#include "engine/input/Input.h"
#include "tests/support/InterfaceTest.h"

namespace {

class NavigationTest : public InterfaceTest {
protected:
    /// The selection after each key.
    static std::string walk(std::initializer_list<Key> keys) {
        std::string names;
        for (const Key key : keys) {
            press(key);
            // Names are joined without a separator, and a key that moves nothing repeats the last
            // one.
            names += selectedName();
        }
        return names;
    }

    void buildPageWithDialog() {
        buildPage(R"(
    - {use: ui/back_button}
    - {use: ui/button, name: Other, Widget: {anchor: left}}
    - {use: ui/button, name: Open, with: {onClick: [~Dialog:setActive(true)]}, Widget: {anchor: right}}
    - use: ui/dialog
      active: false
      Image: remove
      with:
        buttons:
          - {use: ui/button, name: Close, with: {onClick: [~Dialog:setActive(false)]}, Shortcut: {}}
          - {use: ui/button, name: Accept})");
    }
};

TEST_F(NavigationTest, ArrowsTakeTheNearestUsableControlUnlessDataSaysOtherwise) {
    buildPage(R"(
    - name: Grid
      Widget: {anchor: fill}
      Layout: {flow: grid, columns: 3, spacing: 20}
      children:
        - {use: ui/button, name: A}
        - {use: ui/button, name: B, Button: {interactable: false}}
        - {use: ui/button, name: C}
        - {use: ui/button, name: D, Button: {down: ../A}}
        - {use: ui/button, name: E}
        - {use: ui/button, name: F, Button: {autoNavigation: false, left: ../E}}
    - {use: ui/button, name: Hud, Widget: {anchor: bottom}, CanvasGroup: {focusable: false}})");
    using enum Key;
    // The first key only selects A. E stays put on DownArrow because Hud is not focusable, and F
    // on UpArrow because its automatic navigation is off.
    EXPECT_EQ(walk({DownArrow, DownArrow, RightArrow, DownArrow, RightArrow, UpArrow}), "ADEEFF");
    // D's own `down` leads up to A, against the direction of the key.
    EXPECT_EQ(walk({LeftArrow, LeftArrow, DownArrow, LeftArrow}), "EDAA");
    eventSystem().sendNavigationEvents = false;
    EXPECT_EQ(walk({DownArrow, Return}), "AA");
    EXPECT_EQ(takeClicks(), "");
}

TEST_F(NavigationTest, AHeldStickWalksAListWhichScrollsAlong) {
    buildPage("    - {use: ui/scroll_list, with: {items: [{use: ui/button, name: Row $(number), each: 9}]}}");
    input().post(PadConnectionEvent{1, true, "Pad"});
    input().post(PadAxisEvent{1, PadAxis::LeftY, -1});
    run(0.3F);
    // The first push only selects the first row; holding on then repeats the step down to the
    // last.
    EXPECT_EQ(selectedName(), "Row 1");
    run(2);
    press(padKey(1, PadButton::A));
    EXPECT_EQ(takeClicks(), "Row 9");
    EXPECT_TRUE(boxOf("List").contains(boxOf("List/Viewport/Content/Row 9").min));
}

TEST_F(NavigationTest, ADialogHoldsTheFocusAndHandsItBack) {
    buildPageWithDialog();
    EXPECT_EQ(walk({Key::DownArrow, Key::RightArrow, Key::Return}), "OtherOpenClose");
    // Open lies to the right as well, but the second RightArrow stays on Accept while the dialog
    // is up.
    EXPECT_EQ(walk({Key::LeftArrow, Key::RightArrow, Key::RightArrow}), "CloseAcceptAccept");
    // The first Escape closes the dialog and gives the selection back to Open; the second reaches
    // the back button without moving it.
    EXPECT_EQ(walk({Key::Escape, Key::Escape}), "OpenOpen");
    EXPECT_EQ(takeClicks(), "Open Close Back");
}

TEST_F(NavigationTest, APressThatArrivesTwiceClicksOnce) {
    buildPageWithDialog();
    eventSystem().select(widget("Other"));
    widget("Other").get<Button>()->onClick.subscribe(widget("Other"), [] { eventSystem().select(widget("Open")); });
    input().post(KeyEvent{Key::Return, true});
    // Submits a second time in the same frame, after the first click has already moved the
    // selection to Open. Open must not be clicked by it.
    world().on(Phase::Animation).subscribe(widget("Other"), [] { eventSystem().submitSelection(); });
    frames();
    EXPECT_EQ(takeClicks(), "Other");
}

TEST_F(NavigationTest, WhileKeysAreInUseSomethingInReachIsSelected) {
    buildPageWithDialog();
    EXPECT_EQ(selectedName(), "");
    press(Key::Return);
    // With nothing selected, Return picks a control and does not click it.
    EXPECT_EQ(selectedName(), "Other");
    EXPECT_EQ(takeClicks(), "");

    widget("Other").destroy();
    frames(2);
    EXPECT_EQ(selectedName(), "Open");

    eventSystem().select(nullptr);
    run(1);
    // A cleared selection is left alone for a while and filled again between one and two seconds
    // later.
    EXPECT_EQ(selectedName(), "");
    run(1);
    EXPECT_EQ(selectedName(), "Open");

    // The pointer takes over from the keys.
    click(Vec2(640, 5));
    EXPECT_FALSE(eventSystem().isUsingKeys());
}

}  // namespace
