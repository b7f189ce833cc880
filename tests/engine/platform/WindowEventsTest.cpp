/*
 * Feeds SDL events and virtual gamepads through `WindowEvents` and checks the resulting input and
 * device state. The window tests queue their changes, then call `pump`, which polls SDL and runs
 * one frame, so that what is read afterwards belongs to that frame. The last test needs no window
 * and checks the mapping from SDL scancodes to keys.
 */
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdlKeys.h"
#include "engine/platform/WindowEvents.h"
#include "tests/support/WorldTest.h"

namespace {

/// A gamepad inside SDL, which reaches the game by the same road as a real one.
class VirtualPad {
public:
    VirtualPad()
        : joystick_(SDL_JoystickOpen(SDL_JoystickAttachVirtual(
              SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0))) {}
    // SDL detaches by device index, which shifts as pads come and go, so the index is looked up
    // through the instance ID, which does not change. `SDL_JoystickClose` comes last because the
    // search still needs the open joystick.
    ~VirtualPad() {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) != SDL_JoystickInstanceID(joystick_)) continue;
            SDL_JoystickDetachVirtual(index);
        }
        SDL_JoystickClose(joystick_);
    }

    void move(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
    void press(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(joystick_, button, SDL_PRESSED); }

private:
    SDL_Joystick* joystick_;
};

class WindowEventsTest : public WorldTest {
protected:
    // An offscreen window never has the focus. The second hint hides any pad that is really plugged in.
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0000/0x0000");
    }

    void pump() {
        events.poll();
        frames();
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        push({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }

    // Declared before `events`, which is built from it and so has to be destroyed first.
    Window window{{.size = {800, 400}, .offscreen = true}};
    WindowEvents events{window};
};

TEST_F(WindowEventsTest, GamepadsComeAndGoAndKeepTheirNumbers) {
    std::optional<VirtualPad> first(std::in_place);
    VirtualPad second;
    pump();
    // SDL counts up as negative, so the minimum reads as 1. 3000 of 32767 is about 0.09 and falls
    // in the dead zone.
    first->move(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    first->move(SDL_CONTROLLER_AXIS_LEFTX, 3000);
    first->press(SDL_CONTROLLER_BUTTON_START);
    second.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pump();
    EXPECT_EQ(input().axis("Joystick1Axis2"), 1) << "up is positive";
    EXPECT_EQ(input().axis("Joystick1Axis1"), 0);
    EXPECT_EQ(input().axis("Joystick1Button7"), 1);

    first.reset();
    pump();
    EXPECT_FALSE(input().isPadConnected(1));
    EXPECT_EQ(input().axis("QXVertical"), 0);
    EXPECT_TRUE(input().wentUp(padKey(1, PadButton::Start)));
    // The second pad is still number 2 after the first has gone, and its left button reads as -1
    // on an axis.
    EXPECT_EQ(input().axis("Joystick2Axis7"), -1);

    // The new pad takes the number that was freed, 1.
    first.emplace();
    pump();
    EXPECT_TRUE(input().isPadConnected(1));
    EXPECT_EQ(input().padCount(), 2);
}

TEST_F(WindowEventsTest, TwoFingersAreFollowedApartFromTheBottomLeft) {
    finger(SDL_FINGERDOWN, 11, 0.25F, 0.75F);
    finger(SDL_FINGERDOWN, 12, 0.75F, 0.25F);
    pump();
    ASSERT_EQ(input().touches().size(), 2U);
    // SDL measures from the top left in fractions of the window: 0.25 * 800 = 200, and (1 - 0.75)
    // * 400 = 100.
    EXPECT_EQ(input().touches()[0].position, Vec2(200, 100));
    EXPECT_EQ(input().touches()[1].position, Vec2(600, 300));

    finger(SDL_FINGERMOTION, 12, 0.5F, 0.25F);
    finger(SDL_FINGERUP, 11, 0.25F, 0.75F);
    pump();
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input().touches()[1].delta, Vec2(-200, 0));
    EXPECT_FALSE(input().isHeld(Key::Mouse0));
}

TEST_F(WindowEventsTest, LosingTheFocusPausesAndClosingQuits) {
    // No key-up follows, so only the loss of focus can release the key.
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_LEFT}}});
    pump();
    EXPECT_TRUE(input().isHeld(Key::LeftArrow));

    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    push({.type = SDL_QUIT});
    pump();
    EXPECT_TRUE(device().isPaused() && device().isQuitting());
    EXPECT_FALSE(input().isHeld(Key::LeftArrow));
}

TEST(SdlKeysTest, EveryKeyboardKeyHasAPlaceAndTheRunsEndRight) {
    std::vector<Key> reachable;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) reachable.push_back(keyAtScancode(scancode));
    // Relies on the keyboard keys having the values below `Mouse0`; a key added there without a
    // scancode fails here.
    for (int key = 0; key < static_cast<int>(Key::Mouse0); ++key) {
        EXPECT_TRUE(contains(reachable, static_cast<Key>(key))) << keyName(static_cast<Key>(key));
    }
    EXPECT_EQ(keyAtScancode(SDL_SCANCODE_Z), Key::Z);
    EXPECT_EQ(keyAtScancode(SDL_SCANCODE_KP_MINUS), Key::KeypadMinus);
    EXPECT_EQ(keyAtScancode(SDL_SCANCODE_KP_ENTER), Key::KeypadEnter);
}

}  // namespace
