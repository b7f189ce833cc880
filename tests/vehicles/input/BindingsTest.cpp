/*
 * Checks how InfoInputs turns keys, axes, touch controls and registered methods into button states
 * and events, and how bindings are saved, restored and rejected. The tests boot the game with
 * scene overrides, post key events or set virtual axes, and run frames before they look. Saved
 * bindings live in the user folder, so a reboot within a test reads what was stored before it. The
 * fixture collects button events as letters in one string, which shows their order as well as
 * their number.
 */
#include "core/idioms/Gate.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/GameTest.h"
#include "vehicles/input/InfoInputs.h"

using namespace QX::Generics;

namespace {

// Both players have Space as button 1, which makes it the shared key. Player two starts in mode 1,
// not in keyboard mode.
const std::vector<std::string> kTwoButtons = {
    "Inputs/InfoInputs:",
    "  ListOfInputsForEachPlayer:",
    "    - listOfButtons: [{_Keycode: LeftArrow, _AxisName: Stick, _AxisPositiveOrNegative: -1}, {_Keycode: Space}]",
    "      listOfFloat: [{_Value: 0.5}]",
    "      listOfBool: [{b_State: true}]",
    "    - currentSelectedInputMode: 1",
    "      listOfButtons: [{_AxisName: Joystick2Axis1, _AxisPositiveOrNegative: 0}, {_Keycode: Space}]"};

/// A source of a button that counts how often it is asked.
class CountedSource : public Component {
public:
    float push = 0;
    int mobileAsked = 0;
    int otherAsked = 0;

    float mobile() {
        ++mobileAsked;
        return push;
    }
    float other() {
        ++otherAsked;
        return 0;
    }
};

// Registering the methods lets scene text name them, as in CountedSource.mobile.
REGISTER(CountedSource) {
    METHODS(mobile, other);
}

class BindingsTest : public GameTest {
protected:
    static InfoInputs::ButtonKey& button(int player, int id) { return InfoInputs::instance->button(player, id); }

    // A posted key shows in the buttons only once frames run. Two frames show both the change and
    // the steady state after it.
    static void hold(Key key, bool down, int frameCount = 1) {
        input().post(KeyEvent{key, down});
        frames(frameCount);
    }

    void listenTo(InfoInputs::ButtonKey& key) {
        key.OnGetKeyReceived.subscribe(the<InfoInputs>(), [this] { heard += 'H'; });
        key.OnGetKeyDownReceived.subscribe(the<InfoInputs>(), [this] { heard += 'D'; });
        key.OnGetKeyUpReceived.subscribe(the<InfoInputs>(), [this] { heard += 'U'; });
        key.OnGetKeyReleasedReceived.subscribe(the<InfoInputs>(), [this] { heard += '.'; });
    }

    std::string heard;
};

TEST_F(BindingsTest, AKeyRaisesItsFourEventsAndASharedOnePressesOnlyForPlayerOne) {
    boot(kTwoButtons);
    listenTo(button(1, 1));
    hold(Key::Space, true, 2);
    hold(Key::Space, false, 2);
    // Pressed: held and down in the first frame, held alone in the second. Let go: released and
    // up, then released alone.
    EXPECT_EQ(std::exchange(heard, {}), "HDH.U.");

    the<InfoInputs>().ListOfInputsForEachPlayer[1].currentSelectedInputMode = InfoInputs::kKeyboardMode;
    hold(Key::Space, true, 2);
    EXPECT_TRUE(button(0, 1).b_GetKeyDown);
    hold(Key::Space, false, 2);
    // With both players on the keyboard, Space still counts as held for player two but raises
    // neither down nor up; the press belongs to player one.
    EXPECT_EQ(heard, "HH..");
}

TEST_F(BindingsTest, AnAxisCountsOnItsOwnSideAndShutsOutTheTouchControls) {
    boot();
    InfoInputs::ButtonKey& left = button(0, InputButton::kLeft);
    left._AxisName = "Stick";
    struct Case {
        int sign;
        float stick, touch;
        bool held;
        float value;
    };
    // A side is held somewhere between 0.2 and 0.3 of deflection, and a stick pushed the other way
    // gives its value without a hold. With sign 0 a stick near rest counts as held. Touch counts
    // only while the stick rests: in the last row full touch to the left loses to a stick at 0.5.
    for (const Case& c : {Case{-1, -0.3F, 0, true, -0.3F},
                          {-1, -0.2F, 0, false, 0},
                          {-1, 0.9F, 0, false, 0.9F},
                          {0, 0.05F, 0, true, 0},
                          {-1, 0, -0.6F, true, 0.6F},
                          {-1, 0, 0.6F, false, 0},
                          {-1, 0.5F, -1, false, 0.5F}}) {
        SCOPED_TRACE(fmt::format("sign {} stick {} touch {}", c.sign, c.stick, c.touch));
        left._AxisPositiveOrNegative = c.sign;
        input().setVirtualAxis("Stick", c.stick);
        input().setVirtualAxis("TouchHorizontal", c.touch);
        frames();
        EXPECT_EQ(left.b_GetKeyDown, c.held);
        EXPECT_EQ(left._AxisCurrentValue, c.value);
    }
}

TEST_F(BindingsTest, SavedBindingsComeBackAndAResetRestoresTheScenesOwn) {
    // Under a locale with a decimal comma the file must still say 0.5, or it could not be read
    // back elsewhere.
    const CommaLocale locale;
    boot(kTwoButtons);
    button(0, 1)._Keycode = Key::J;
    ASSERT_TRUE(the<InfoInputs>().Bool_SaveAllInputs());
    // For each player in turn: the number, all keys, all axis names, all signs, then the floats
    // and bools. Player two has none of the last two.
    EXPECT_EQ(userFolder.read("GP.dat"),
              R"({"data":"0:LeftArrow:J:Stick::-1:1:0.5:True:1:None:Space:Joystick2Axis1::0:1:"})");

    reboot(kTwoButtons);
    EXPECT_EQ(button(0, 1)._Keycode, Key::J);
    listenTo(button(0, 1));
    the<InfoInputs>().ResetAllInputs();
    // After a reset the buttons stay silent for a while, even with the key held. The press is told
    // once that time is over, and on Space again, not on the saved J.
    hold(Key::Space, true, 12);
    EXPECT_EQ(heard, "");
    run(0.1F);
    EXPECT_TRUE(heard.starts_with("HD"));
}

TEST_F(BindingsTest, SavedBindingsThatDoNotFitAreIgnoredWhole) {
    // A valid start that would put J on button 0. The five texts lack player two, have a field too
    // many, an unknown key, a sign of 2 or a player 9. Finding LeftArrow shows that not even the
    // good part was used.
    const std::string first = "0:J:J:::1:1:0.5:True:";
    for (const std::string& text : {first, first + "1:None:Space:::0:1:extra:", first + "1:None:NoSuchKey:::0:1:",
                                    first + "1:None:Space:::2:1:", first + "9:None:Space:::0:1:"}) {
        userFolder.write("GP.dat", R"({"data":")" + text + R"("})");
        reboot(kTwoButtons);
        EXPECT_EQ(button(0, 0)._Keycode, Key::LeftArrow) << text;
    }
}

TEST_F(BindingsTest, TheDefaultKeysAreAllDifferentAndAvoidTheWeathers) {
    boot();
    // Starting with None makes a button without a key fail too. Each key found is added, so the
    // players are also compared with each other.
    std::vector<Key> taken{Key::None, Key::E, Key::Q, Key::T, Key::Y};
    for (const int player : {0, 1}) {
        for (int id = 0; id <= InputButton::kCameraView; ++id) {
            EXPECT_FALSE(contains(taken, button(player, id)._Keycode)) << player << ' ' << id;
            taken.push_back(button(player, id)._Keycode);
        }
    }
}

TEST_F(BindingsTest, TheValidationButtonClicksOnceAndOnlyThroughAnOpenGate) {
    boot();
    build("- {use: ui/canvas, buttonValidation: {}, children: [{use: ui/button, name: Go}]}");
    int clicks = 0;
    the<Button>().onClick.subscribe(the<Button>(), [&] { ++clicks; });
    frames();
    the<Button>().select();
    const auto press = [](Key key) {
        button(0, InputButton::kValidation)._Keycode = key;
        hold(key, true, 2);
        hold(key, false, 2);
    };
    // Return and J must give one click each, 2 in all; with the player unavailable the count stays
    // there.
    press(Key::Return);
    press(Key::J);
    EXPECT_EQ(clicks, 2);
    setPlayerAvailable(false);
    press(Key::J);
    EXPECT_EQ(clicks, 2);
}

TEST_F(BindingsTest, EitherMethodListPressesAButton) {
    // Three empty entries move the bound one to id 3, the button that the log calls Left.
    boot({"Inputs/InfoInputsAssistant: {}", "Inputs/InputExample: {}",
          "Inputs/InfoInputs:", "  ListOfInputsForEachPlayer:", "    - listOfButtons:", "        - {}", "        - {}",
          "        - {}", "        - methodsListMobile: [InfoInputsAssistant.MobileInputExample]",
          "          methodsListOther: [InfoInputsAssistant.OtherInputExample]"});
    for (const Key key : {Key::E, Key::F}) {
        hold(key, true, 2);
        hold(key, false);
    }
    EXPECT_EQ(logged("Left: OnGetKeyDownReceived"), 2);
    EXPECT_EQ(logged("Left: OnGetKeyUpReceived"), 2);
}

TEST_F(BindingsTest, EachSourceOfAButtonIsAskedOnceAFrame) {
    boot({"Inputs/CountedSource: {}", "Inputs/InfoInputs:", "  ListOfInputsForEachPlayer:", "    - listOfButtons:",
          "        - methodsListMobile: [CountedSource.mobile]", "          methodsListOther: [CountedSource.other]"});
    CountedSource& source = the<CountedSource>();
    // Frames run during boot may have asked already, so counting starts here.
    source.mobileAsked = source.otherAsked = 0;
    frames(3);
    source.push = 1;
    frames(2);
    EXPECT_TRUE(button(0, 0).b_GetKeyDown);
    EXPECT_EQ(button(0, 0)._AxisCurrentValue, 1);
    // The mobile source is asked in all 5 frames, the other only in the 3 where the mobile one
    // gave 0: the first push found ends the search.
    EXPECT_EQ(source.mobileAsked, 5);
    EXPECT_EQ(source.otherAsked, 3);
}

}  // namespace
