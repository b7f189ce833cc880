#pragma once

#include <map>
#include <set>

#include "engine/input/Input.h"
#include "tools/drive/Driver.h"

namespace kits {
class TouchStick;
}

namespace drive {

/// A player's hands on the keyboard, their gamepad or the screen. They post input events and run no frame.
class Hands {
public:
    /// Players count from 0. The screen is the first one's alone: any other takes the keyboard in its place.
    Hands(int player, InputDevice device);

    InputDevice device() const { return device_; }

    /// Right and up are positive, and 1 is all the way.
    void steer(Vec2 stick);
    /// One of `InputButton`, through the player's binding for this device.
    void holdButton(int button, bool held);
    /// For controls outside the bindings.
    void holdKey(Key key, bool held);
    void pushAxis(PadAxis axis, float value);
    /// Puts that finger on a point of the screen, or lifts it. The pilot's own fingers count from `kOwnFingers`.
    void touch(int finger, std::optional<Vec2> point);
    void letGo();

    static constexpr int kOwnFingers = 10;

private:
    int pad() const { return player_ + 1; }
    void steerByPad(Vec2 stick);
    void steerByTouch(Vec2 stick);
    void findThumbStick();
    void pushOnPad(int button, float push);
    void holdOnScreen(int button, bool held);

    int player_;
    InputDevice device_;
    Ref<TouchStick> thumbStick_;
    std::set<Key> keys_;
    std::map<PadAxis, float> axes_;
    std::map<int, Vec2> fingers_;
};

}  // namespace drive
