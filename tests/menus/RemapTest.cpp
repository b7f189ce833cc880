/*
 * Drives the remapping page as a player would: a row's button is submitted, one input event is
 * posted as the answer, and the feedback line and stored bindings are read back. InputRemapperUI
 * selects the player and device that the rows show, InputRemapper holds the running capture, and
 * InfoInputs holds the bindings. The fixture opens the page with two pads connected before each
 * test. An event counts as an answer only after the row was clicked, so the helpers keep that
 * order and let frames pass between the steps.
 */
#include "core/text/LanguageManager.h"
#include "menus/remap/InputRemapper.h"
#include "menus/remap/InputRemapperUI.h"
#include "menus/remap/btnRempInfo.h"
#include "tests/menus/PagesTest.h"
#include "vehicles/input/ControlNames.h"

namespace {

class RemapTest : public PagesTest {
protected:
    void SetUp() override {
        start();
        // Pads count from one here, while players count from zero: pad 2 belongs to player 1 in
        // the calls below.
        for (const int pad : {1, 2}) input().post(PadConnectionEvent{pad, true, "Test pad"});
        openPage(3);
        settle();
    }

    static void showTab(int player, int device) {
        InputRemapperUI::instance->SelectPlayer(player);
        InputRemapperUI::instance->SelectKeyboardGamepadMobileOther(device);
        frames(2);
    }

    // Selects before submitting, as keyboard or pad navigation would, and returns with the row's
    // prompt waiting for an event.
    static void clickRow(const std::string& row) {
        Button& button = *part("Controls/Page/Panel/Rows/" + row + "/Line/Button").get<Button>();
        button.select();
        button.submit();
        frames(2);
    }

    /// Answers the row's prompt with `event`, and gives the feedback line.
    static std::string remap(const std::string& row, const InputEvent& event) {
        clickRow(row);
        // Posted only after the click, because the event has to find the capture already open.
        input().post(event);
        run(0.3F);
        return feedback();
    }

    static std::string feedback() { return part("Controls/Page/Panel/Feedback").get<Text>()->text; }
    static const InfoInputs::Binding& binding(int player, int id) { return InfoInputs::instance->button(player, id); }
};

// The cases share one page and run in turn for player two, so each one also shows that the refusal
// before it left the page able to open a new prompt.
TEST_F(RemapTest, RefusalsStoreNothingAndLeaveThePageUsable) {
    const std::tuple<std::string, InputEvent, std::string> cases[] = {
        {"Key View", KeyEvent{Key::R, true}, "already in use"},  // its own key
        {"Key View", KeyEvent{Key::V, true}, "already in use"},  // player one's
        {"Key View", KeyEvent{Key::Escape, true}, "already in use"},
        {"Key View", KeyEvent{padKey(2, PadButton::LeftShoulder), true}, "Press a key"},
        {"Key View", KeyEvent{Key::Mouse1, true}, "Cancelled"},
        {"Key Back", KeyEvent{Key::J, true}, "cannot be changed"},
        {"Pad View", KeyEvent{padKey(2, PadButton::B), true}, "Cancelled"},
        {"Pad View", PadAxisEvent{1, PadAxis::RightX, 1}, "Use gamepad 2"},
        {"Pad View", PadAxisEvent{2, PadAxis::LeftX, 1}, "already in use"},
        {"Pad Pause", PadAxisEvent{2, PadAxis::RightX, 1}, "needs a button"}};
    for (const auto& [row, event, refusal] : cases) {
        // The row's prefix picks the tab: "Pad" rows need device 1, "Key" rows device 0.
        showTab(1, row.starts_with("Pad") ? 1 : 0);
        // Looks for a part of the message, so the table holds just the words that tell one refusal
        // from another.
        EXPECT_NE(remap(row, event).find(refusal), std::string::npos) << row << ": " << refusal;
        // Navigation has to be back on after a refusal, or the menu could no longer be moved
        // through without a pointer.
        EXPECT_TRUE(eventSystem().sendNavigationEvents);
        EXPECT_EQ(settle(), "Controls");
    }
    // These are the bindings from before the first case; an accepted answer to a "View" row would
    // have replaced one of them.
    EXPECT_EQ(binding(1, InputButton::kCameraView)._Keycode, Key::R);
    EXPECT_EQ(binding(1, InputButton::kCameraView)._AxisName, "Joystick2Button3");
    // The feedback line clears itself: it is still shown after another 1.5 s and empty 0.4 s
    // later.
    run(1.5F);
    EXPECT_NE(feedback(), "");
    run(0.4F);
    EXPECT_EQ(feedback(), "");
}

TEST_F(RemapTest, PartnersShareAnAxisWhichMustBeFullyPushed) {
    showTab(0, 1);
    remap("Pad Left", PadAxisEvent{1, PadAxis::RightX, -0.8F});
    // A push of -0.8 is not enough to be taken, so the capture is still open for the full push to
    // -1 that follows.
    EXPECT_TRUE(InputRemapper::isCapturing());
    input().post(PadAxisEvent{1, PadAxis::RightX, -1});
    run(0.3F);
    // Left now holds the negative side of this axis. Right, its partner, may take the positive
    // side, and success leaves the feedback empty; Climb asks for the side that Left holds and is
    // refused.
    EXPECT_EQ(remap("Pad Right", PadAxisEvent{1, PadAxis::RightX, 1}), "");
    EXPECT_NE(remap("Pad Climb", PadAxisEvent{1, PadAxis::RightX, -1}), "");
    for (const auto& [id, side] : {std::pair{InputButton::kLeft, -1}, {InputButton::kRight, 1}}) {
        // Both partners store the same axis name, so the sign alone tells them apart: -1 for left
        // and 1 for right.
        EXPECT_EQ(binding(0, id)._AxisName, "Joystick1Axis3");
        EXPECT_EQ(binding(0, id)._AxisPositiveOrNegative, side);
    }
}

TEST_F(RemapTest, ASecondRowDoesNotTakeOverARunningCapture) {
    // Leaves this capture open on purpose. The click on the second row then cancels it and opens
    // none of its own, so the J posted afterwards is stored nowhere.
    clickRow("Key View");
    EXPECT_EQ(remap("Key Brake", KeyEvent{Key::J, true}), "Cancelled.");
    EXPECT_EQ(binding(0, InputButton::kAccelerator)._Keycode, Key::B);
    EXPECT_EQ(binding(0, InputButton::kCameraView)._Keycode, Key::V);
}

TEST_F(RemapTest, PlayerTwoWorksThePageAndAResetRestoresTheKeys) {
    showTab(1, 0);
    // Nothing is clicked here: S and Tab alone have to reach the Key Left row and open its prompt,
    // as J then lands in player two's left binding.
    press(Key::S);
    press(Key::Tab);
    press(Key::J);
    run(0.3F);
    EXPECT_EQ(binding(1, InputButton::kLeft)._Keycode, Key::J);
    InputRemapperUI::instance->ResetInput();
    // Read from the label and not from the binding, so the reset must also refresh the rows on
    // show.
    EXPECT_EQ(part("Controls/Page/Panel/Rows/Key Left/Line/Button/Label").get<Text>()->text, "A");
}

TEST_F(RemapTest, RowsNameTheirControlsInThePlayersLanguage) {
    const auto label = [](const std::string& row) {
        return part("Controls/Page/Panel/Rows/" + row + "/Line/Button/Label").get<Text>()->text;
    };
    EXPECT_EQ(label("Key Left"), "Left arrow");
    showTab(0, 1);
    EXPECT_EQ(label("Pad Dive"), "Left stick down");
    // The page is closed and opened again around the change of language, so the labels read below
    // come from a freshly shown page.
    press(Key::Escape);
    settle();
    LanguageManager::instance->Bool_UpdateSelectedLanguage(1, true);
    openPage(3);
    settle();
    EXPECT_EQ(label("Pad Boost"), "Gâchette droite");

    EXPECT_EQ(keyLabel(Key::Alpha1) + keyLabel(Key::Semicolon) + keyLabel(Key::Z), "1;Z");
    EXPECT_EQ(keyLabel(Key::Keypad5), "Pavé 5");
    // A button without a name of its own falls back to its number, with the word for it
    // translated.
    EXPECT_EQ(padLabel("Joystick2Button14", 1), "Bouton 14");
    // A small letter followed by a capital, as in "LeftArrow", would mean that a raw identifier
    // reached the screen instead of a readable name.
    const auto isRunTogether = [](char one, char next) { return std::islower(one) && std::isupper(next); };
    for (int key = 0; key < kKeyCount; ++key) {
        const std::string name = keyLabel(static_cast<Key>(key));
        EXPECT_TRUE(!name.empty() && std::ranges::adjacent_find(name, isRunTogether) == name.end()) << name;
    }
}

TEST_F(RemapTest, TheDeviceTabsLeadNoFurtherSidewaysOnTheGamepadsTab) {
    // The two device tabs sit at positions 6 and 7 of refPosList, so a change to the order of that
    // list breaks this test.
    const auto tab = [](int index) { return InputRemapperUI::instance->refPosList.at(index)->get<Control>(); };
    const Ref<Control> keyboard = tab(6);
    const Ref<Control> gamepad = tab(7);
    showTab(0, InfoInputs::kKeyboardMode);
    // A control that is its own neighbour leads nowhere in that direction. With the keyboard
    // shown, the outer sides lead on to other controls; with the gamepad shown, they stop, and
    // just the link between the two tabs remains.
    EXPECT_NE(keyboard->left, keyboard);
    EXPECT_NE(gamepad->right, gamepad);

    showTab(0, InfoInputs::kGamepadMode);
    EXPECT_EQ(keyboard->left, keyboard);
    EXPECT_EQ(gamepad->right, gamepad);
    EXPECT_EQ(keyboard->right, gamepad);
    EXPECT_EQ(gamepad->left, keyboard);
}

TEST_F(RemapTest, ToggleAndSliderRowsEditTheChosenPlayer) {
    auto& players = InfoInputs::instance->ListOfInputsForEachPlayer;
    // Each player gets one entry in both lists before the rows are built, as the rows read and
    // write entry 0.
    for (InfoInputs::ListOfInputs& player : players) {
        player.listOfBool.resize(1);
        player.listOfFloat.resize(1);
    }
    build(R"(
- {use: ui/toggle, name: Flag, btnRempInfo: {whichType: 2}}
- {use: ui/slider, name: Amount, btnRempInfo: {whichType: 2}}
)");
    showTab(1, 0);
    // The widget changes first, and the update call then copies its state to the player chosen by
    // showTab.
    at("Flag").get<Toggle>()->setOn(true);
    at("Flag").get<btnRempInfo>()->updateBoolValue();
    at("Amount").get<Slider>()->setValue(0.75F);
    at("Amount").get<btnRempInfo>()->updateFloatValue();
    EXPECT_TRUE(players[1].listOfBool[0].b_State);
    EXPECT_EQ(players[1].listOfFloat[0]._Value, 0.75F);

    showTab(0, 0);
    // Player one's entries were never written, so showing them must turn the toggle off and bring
    // the slider to 0. Values left from player two would mean that both share one entry.
    for (const char* row : {"Flag", "Amount"}) at(row).get<btnRempInfo>()->showBinding();
    EXPECT_FALSE(at("Flag").get<Toggle>()->isOn);
    EXPECT_EQ(at("Amount").get<Slider>()->value, 0);
}

TEST_F(RemapTest, TheFrameThatEndsACaptureAsksTheBackButtonOnce) {
    // Each time player one's back button is asked for and is not held, it says so.
    static int asked = 0;
    InfoInputs::instance->button(0, InputButton::kBack).OnGetKeyReleasedReceived.subscribe(the<InfoInputs>(), [] {
        ++asked;
    });
    const auto askedInAFrame = [] {
        // The counter is static and goes on counting between measurements, so each one starts from
        // zero.
        asked = 0;
        frames();
        return asked;
    };
    showTab(0, InfoInputs::kGamepadMode);
    // The bindings ask for it every frame, capture or not: the capture's own asks are those beyond.
    const int byTheBindings = askedInAFrame();
    clickRow("Pad View");
    // A waiting capture adds one question per frame to those of the bindings. The frame that
    // receives the answer must add one as well, not two.
    EXPECT_EQ(askedInAFrame() - byTheBindings, 1);
    input().post(KeyEvent{padKey(1, PadButton::Y), true});
    EXPECT_EQ(askedInAFrame() - byTheBindings, 1);
    EXPECT_FALSE(the<InputRemapper>().IsRemapInProcess);
}

}  // namespace
