/*
 * Posts device events to the world's input and checks what it reports frame by frame. `send`
 * queues a batch and runs one frame, so the checks after it read the first frame that saw the
 * batch. Changes within a batch that would cancel out are spread over successive frames, and the
 * tests step through these with `frames()` or spell them out with `watch`.
 */
#include "engine/input/Input.h"
#include "tests/support/WorldTest.h"

namespace {

class InputTest : public WorldTest {
protected:
    static void send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input().post(event);
        frames();
    }

    /// One letter a frame: went Down, Held, went Up, or nothing.
    static std::string watch(Key key, int count) {
        std::string seen;
        // Reads first and steps afterwards, so the first letter is the frame already current, and
        // one more frame runs after the last letter.
        for (int frame = 0; frame < count; ++frame, frames()) {
            EXPECT_EQ(input().isHeld(key) && input().wentDown(key), input().wentDown(key));
            seen += input().wentDown(key) ? 'D' : input().isHeld(key) ? 'H' : input().wentUp(key) ? 'U' : '.';
        }
        return seen;
    }
};

TEST_F(InputTest, KeysKeepTheirStoredNames) {
    EXPECT_EQ(keyName(Key::None), "None");
    EXPECT_EQ(keyName(Key::LeftArrow), "LeftArrow");
    EXPECT_EQ(keyName(padKey(2, PadButton::Start)), "Joystick2Button7");
    EXPECT_EQ(keyNamed("JoystickButton1"), padKey(kAnyPad, PadButton::B));
    EXPECT_FALSE(keyNamed("Joystick5Button0"));
}

TEST_F(InputTest, EveryPressIsSeenHoweverShort) {
    send({KeyEvent{Key::Space, true}});
    EXPECT_EQ(watch(Key::Space, 3), "DHH");

    // Two whole taps in one batch take four frames, D U D U, before the key is idle.
    send({KeyEvent{Key::A, true}, KeyEvent{Key::A, false}, KeyEvent{Key::A, true}, KeyEvent{Key::A, false}});
    EXPECT_EQ(input().firstKeyDown(), Key::A);
    EXPECT_EQ(watch(Key::A, 5), "DUDU.");

    // No frame runs between these calls and `watch`: the press counts at once, and the release
    // waits for the next frame.
    input().setVirtualKey(Key::E, true);
    input().setVirtualKey(Key::E, false);
    EXPECT_EQ(watch(Key::E, 3), "DU.");

    send({PadConnectionEvent{1, true}, PadAxisEvent{1, PadAxis::DPadX, -1}, PadAxisEvent{1, PadAxis::DPadX, 0}});
    EXPECT_EQ(input().axis("QXHorizontal"), -1);
    frames();
    EXPECT_EQ(input().axis("QXHorizontal"), 0);
}

TEST_F(InputTest, AQuickClickLandsWhereTheButtonWentDown) {
    // The press holds back the move that follows it: the pointer stays at 10 in that frame, and
    // the frame of the release brings the move, 500 - 10 = 490.
    send({PointerEvent{{10, 20}}, KeyEvent{Key::Mouse0, true}, PointerEvent{{500, 20}}, KeyEvent{Key::Mouse0, false}});
    EXPECT_TRUE(input().axisWentDown("Fire1"));
    EXPECT_EQ(input().pointer(), Vec2(10, 20));
    frames();
    EXPECT_TRUE(input().axisWentUp("Fire1"));
    EXPECT_EQ(input().pointerDelta(), Vec2(490, 0));
    EXPECT_EQ(input().lastDevice(), InputDevice::Mouse);
}

TEST_F(InputTest, SticksHaveADeadZoneAndReachExactlyOne) {
    send({PadConnectionEvent{2, true}});
    // 0.55 reads as 0.5, so the travel beyond the dead zone is rescaled rather than cut off, while
    // 0.97 already counts as full and -1.0001 is clamped.
    for (const auto& [raw, read] : {std::pair{0.1F, 0.F}, {0.55F, 0.5F}, {0.97F, 1.F}, {-1.0001F, -1.F}}) {
        send({PadAxisEvent{2, PadAxis::LeftX, raw}});
        EXPECT_FLOAT_EQ(input().axis("Joystick2Axis1"), read);
        EXPECT_FLOAT_EQ(input().axis("QXHorizontalRemap"), read);
        EXPECT_EQ(input().axis("QXHorizontal"), 0) << "only player one's pad drives this one";
    }
}

TEST_F(InputTest, NamedAxesTakeTheirStrongestSource) {
    input().setVirtualAxis("Horizontal", 0.4F);
    EXPECT_EQ(input().axis("Horizontal"), 0.4F);
    send({KeyEvent{Key::A, true}});
    EXPECT_EQ(input().axis("Horizontal"), -1);
    // Left and right keys cancel to 0, which leaves the virtual 0.4 as the strongest source.
    send({KeyEvent{Key::RightArrow, true}});
    EXPECT_EQ(input().axis("Horizontal"), 0.4F);
    EXPECT_EQ(input().axis(""), 0);
}

TEST_F(InputTest, AButtonOnAnyPadIsHeldWhileOnePadHoldsIt) {
    const Key any = padKey(kAnyPad, PadButton::A);
    send({PadConnectionEvent{1, true}, PadConnectionEvent{2, true}, KeyEvent{padKey(1, PadButton::A), true},
          KeyEvent{padKey(2, PadButton::A), true}});
    send({KeyEvent{padKey(1, PadButton::A), false}});
    EXPECT_EQ(watch(any, 1), "H");
    // Unplugging the last pad that holds the button counts as its release.
    send({PadConnectionEvent{2, false}});
    EXPECT_EQ(watch(any, 2), "U.");
}

TEST_F(InputTest, LosingTheFocusOrResettingReleasesEverything) {
    const std::function<void()> ways[] = {[] { input().post(FocusLostEvent{}); }, [] { input().resetAxes(); }};
    for (const auto& release : ways) {
        send({PadConnectionEvent{1, true}, KeyEvent{Key::W, true}, PadAxisEvent{1, PadAxis::LeftX, 1}});
        release();
        frames();
        EXPECT_FALSE(input().isHeld(Key::W));
        EXPECT_EQ(input().axis("Horizontal"), 0);
    }
}

TEST_F(InputTest, AQuickTapBeginsAndEndsInFramesOfItsOwn) {
    send({TouchEvent{7, TouchPhase::Began, {5, 5}}, TouchEvent{7, TouchPhase::Ended, {6, 5}}});
    EXPECT_TRUE(input().anyKeyDown());
    EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Began);
    frames();
    EXPECT_FALSE(input().anyKeyDown());
    EXPECT_EQ(input().touches().at(0).phase, TouchPhase::Ended);
    // The ended touch stays listed for one frame so that its end can be read, then goes.
    frames();
    EXPECT_TRUE(input().touches().empty());
}

}  // namespace
