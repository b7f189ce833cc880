#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/World.h"

namespace engine {

enum class InputDevice { Keyboard, Mouse, Touch, Gamepad };

/// A finger on the screen. It is listed for one last frame as it ends.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Its movement in this frame.
    Vec2 delta;

    bool isOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The keyboard, mouse, screen and gamepads as they stand in this frame. See docs/input.md.
/// A press always lasts at least one frame, however soon its release follows.
class Input : public Service {
public:
    Input();

    /// Takes effect at the start of the next frame.
    void post(InputEvent event);

    bool isHeld(Key key) const { return held_[static_cast<int>(key)]; }
    bool wentDown(Key key) const { return down_[static_cast<int>(key)]; }
    bool wentUp(Key key) const { return up_[static_cast<int>(key)]; }
    /// The first, in the order of `Key`, that went down in this frame; `Key::None` when none did.
    Key firstKeyDown() const;
    /// A key, a button of the mouse or a pad, or a finger went down in this frame.
    bool anyKeyDown() const;

    /// The raw value, -1..1, of an axis of data/settings/input.yaml, a virtual one, or a pad's own control
    /// ("Joystick1Axis2", "Joystick1Button0"). Any other name, such as the empty one, reads 0.
    float axis(std::string_view name) const;
    /// True in the frame in which a key of that axis went down: for axes that serve as buttons, such as "Submit".
    bool axisWentDown(std::string_view name) const;
    bool axisWentUp(std::string_view name) const;
    /// Every key and axis reads as released until it is next pressed or moved.
    void resetAxes();

    /// The mouse, in screen pixels from the bottom left. Its buttons are `Key::Mouse0` and on. Fingers never move it.
    Vec2 pointer() const { return pointer_; }
    Vec2 pointerDelta() const { return pointerDelta_; }
    /// Wheel notches in this frame; up is positive.
    Vec2 scroll() const { return scroll_; }
    /// Oldest first.
    const std::vector<Touch>& touches() const { return touches_; }

    /// Pads count from 1, and each keeps its number while others come and go.
    bool isPadConnected(int pad) const;
    /// The highest number in use; 0 without a pad.
    int padCount() const;
    /// Empty for a pad that is not connected.
    std::string padName(int pad) const;
    float padAxis(int pad, PadAxis axis) const;

    InputDevice lastDevice() const { return lastDevice_; }
    /// True in the first frame after the window lost the focus, which is the first with it back: no frames run without.
    bool focusCameBack() const { return focusCameBack_; }
    bool isCursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool visible) { cursorVisible_ = visible; }

    /// For on-screen controls: both act at once, beside the real devices. A virtual button is an axis set to 1 or 0.
    void setVirtualKey(Key key, bool down);
    void setVirtualAxis(std::string_view name, float value);

private:
    using Keys = std::bitset<kKeyCount>;

    struct Pad {
        bool connected = false;
        std::string name;
        std::array<float, kPadAxes + 1> axes{};
        std::bitset<kPadAxes + 1> leftRest;
    };

    /// Lets a name be looked up as a view, with no string made for it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    struct Axis {
        std::vector<Key> negative;
        std::vector<Key> positive;
        std::vector<std::pair<int, PadAxis>> sticks;
        float virtualValue = 0;
    };

    bool anyKeyOf(std::string_view axis, const Keys& keys) const;
    void addPadControls();
    void loadSettings();
    void beginFrame();
    void forgetLastFrame();
    bool mustWait(const InputEvent& event) const;
    const Touch* findTouch(int finger) const;
    void apply(const KeyEvent& event);
    void apply(const PointerEvent& event);
    void apply(const ScrollEvent& event);
    void apply(const TouchEvent& event);
    void apply(const PadConnectionEvent& event);
    void apply(const PadAxisEvent& event);
    void apply(const FocusLostEvent& event);
    void refresh(Key key);
    void setHeld(Key key, bool held);

    std::deque<InputEvent> queue_;
    Keys real_, virtual_, virtualReleases_, held_, down_, up_;
    /// Hashed, since the bindings ask for several axes by name in every frame.
    std::unordered_map<std::string, Axis, NameHash, std::equal_to<>> axes_;
    std::array<Pad, kMaxPads + 1> pads_;
    float deadZone_ = 0;
    float fullZone_ = 1;
    Vec2 pointer_, pointerDelta_, scroll_;
    std::vector<Touch> touches_;
    InputDevice lastDevice_ = InputDevice::Keyboard;
    bool focusCameBack_ = false;
    bool cursorVisible_ = true;
};

inline Input& input() {
    return service<Input>();
}

}  // namespace engine
