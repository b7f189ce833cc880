#pragma once

#include <string>
#include <variant>

#include "engine/input/Key.h"
#include "engine/math/Math.h"

// What the platform tells the input. Points are screen pixels from the bottom left.
namespace engine {

/// A key, a mouse button, or the button of one pad (see `padKey`).
struct KeyEvent {
    Key key;
    bool down;
};

struct PointerEvent {
    Vec2 position;
};

struct ScrollEvent {
    Vec2 notches;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct TouchEvent {
    int finger;
    TouchPhase phase;
    Vec2 position;
};

struct PadConnectionEvent {
    int pad;
    bool connected;
    std::string name;
};

/// `value` is -1..1 as the device gives it, before the dead zone.
struct PadAxisEvent {
    int pad;
    PadAxis axis;
    float value;
};

/// The window no longer hears the devices: everything reads as released, and touches are cancelled.
struct FocusLostEvent {};

using InputEvent =
    std::variant<KeyEvent, PointerEvent, ScrollEvent, TouchEvent, PadConnectionEvent, PadAxisEvent, FocusLostEvent>;

}  // namespace engine
