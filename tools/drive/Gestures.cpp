/*
 * Posts input events and runs the driver's frames between them, so that a press, its movement and
 * its release reach the game in separate frames. One helper posts a single event and runs a frame,
 * another stretches a hold, and the gestures combine the two. Each gesture that posts a release
 * runs a frame after it.
 */
#include "tools/drive/Gestures.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"

namespace drive {
namespace {

constexpr int kFinger = 0;
constexpr int kSlideFrames = 10;

// Zero or negative seconds are raised to one `kFrame`, which keeps a release out of its press's
// frame.
void holdFor(Driver& driver, float seconds) {
    driver.run(std::max(seconds, Driver::kFrame));
}

void send(Driver& driver, InputEvent event) {
    input().post(std::move(event));
    driver.frame();
}

}  // namespace

void pressKeys(Driver& driver, const std::vector<Key>& keys, float seconds) {
    // No frame runs between the keys, so a chord goes down as one.
    for (const Key key : keys) input().post(KeyEvent{key, true});
    holdFor(driver, seconds);
    for (const Key key : keys) input().post(KeyEvent{key, false});
    driver.frame();
}

void click(Driver& driver, Vec2 point) {
    // The pointer arrives a frame before the button.
    send(driver, PointerEvent{point});
    pressKeys(driver, {Key::Mouse0});
}

void tap(Driver& driver, Vec2 point, float seconds) {
    input().post(TouchEvent{kFinger, TouchPhase::Began, point});
    holdFor(driver, seconds);
    send(driver, TouchEvent{kFinger, TouchPhase::Ended, point});
}

void drag(Driver& driver, Vec2 from, Vec2 to, float seconds) {
    send(driver, TouchEvent{kFinger, TouchPhase::Began, from});
    for (int step = 1; step <= kSlideFrames; ++step) {
        // Step 1 is a tenth of the way and step 10 is `to` itself. The cast avoids integer
        // division, which would give 0 until the last step.
        send(driver, TouchEvent{kFinger, TouchPhase::Moved, lerp(from, to, static_cast<float>(step) / kSlideFrames)});
    }
    holdFor(driver, seconds);
    send(driver, TouchEvent{kFinger, TouchPhase::Ended, to});
}

void connectPad(Driver& driver, int pad) {
    if (!input().isPadConnected(pad)) send(driver, PadConnectionEvent{pad, true, fmt::format("Test pad {}", pad)});
}

void pushPadAxis(Driver& driver, const PadAxisEvent& push, float seconds) {
    input().post(push);
    holdFor(driver, seconds);
    // A push has no release event; sending 0 ends it.
    send(driver, PadAxisEvent{push.pad, push.axis, 0});
}

void setFocus(Driver& driver, bool focused) {
    driver.start();
    if (!focused) input().post(FocusLostEvent{});
    device().setPaused(!focused);
    driver.frame();
}

}  // namespace drive
