/*
 * Empties SDL's event queue into the world's `Input` and `Device`. Each round first updates the
 * screen size, then hands the events over one by one in the order they came. Quitting, focus and
 * gamepads are dealt with even during a pause; keyboard, mouse and touch only outside one. Mouse
 * and finger positions both become fractions of the window and then screen pixels counted from the
 * bottom left.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdlKeys.h"
#include "engine/scene/Clock.h"

namespace engine {
namespace {

/// From SDL's part of the window, counted from the top left.
Vec2 toScreen(Vec2 part) {
    // On a screen of 1280 by 720, the part (0.25, 0.25) becomes (320, 540).
    return Vec2(part.x, 1 - part.y) * Vec2(device().screenSize);
}

void postFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touch pad moves the mouse, and its fingers have no place on the screen.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    input().post(TouchEvent{static_cast<int>(event.fingerId), phase, toScreen({event.x, event.y})});
}

void handleTouch(const SDL_Event& event) {
    if (event.type == SDL_FINGERDOWN) postFinger(event.tfinger, TouchPhase::Began);
    if (event.type == SDL_FINGERMOTION) postFinger(event.tfinger, TouchPhase::Moved);
    if (event.type == SDL_FINGERUP) postFinger(event.tfinger, TouchPhase::Ended);
}

void handleKeyboard(const SDL_Event& event) {
    // Repeats are dropped, so a key that is held down counts as one press.
    if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && !event.key.repeat) {
        input().post(KeyEvent{keyAtScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN});
    }
}

void handleFocus(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) device().setPaused(false);
    if (event.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // Posted before the pause begins, because key releases that arrive during it are dropped in
    // `handle`.
    input().post(FocusLostEvent{});
    device().setPaused(true);
}

}  // namespace

void WindowEvents::poll() {
    SDL_PumpEvents();
    // Set before the events are handled, since `toScreen` scales their positions by it.
    device().screenSize = window_.pixelSize();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

bool WindowEvents::wait(float seconds) const {
    // Given no place to store it, SDL leaves the event in the queue, where `poll` finds it.
    return SDL_WaitEventTimeout(nullptr, toMilliseconds(seconds)) != 0;
}

void WindowEvents::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) device().quit();
    // Must come before the check for a pause, as regaining the focus is what lifts it here.
    if (event.type == SDL_WINDOWEVENT) handleFocus(event.window);
    gamepads_.handle(event);
    // No frames run during a pause, so whatever was done to the window then would be played back afterwards.
    if (device().isPaused()) return;
    handleKeyboard(event);
    handleMouse(event);
    handleTouch(event);
}

void WindowEvents::handleMouse(const SDL_Event& event) const {
    if (event.type == SDL_MOUSEMOTION) postPointer(event.motion.x, event.motion.y);
    if (event.type == SDL_MOUSEWHEEL) input().post(ScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        // The position goes first, so that the button is handled where it was pressed, even if no
        // motion was reported.
        postPointer(event.button.x, event.button.y);
        input().post(KeyEvent{mouseKey(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
    }
}

void WindowEvents::postPointer(int x, int y) const {
    // Mouse positions are in points, not pixels. With 1280 by 720 points over 2560 by 1440 pixels,
    // the point (320, 180) is the part (0.25, 0.25) and ends up at (640, 1080).
    input().post(PointerEvent{toScreen(Vec2(x, y) / Vec2(window_.pointSize()))});
}

}  // namespace engine
