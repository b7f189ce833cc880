// The half of `Input` that turns the platform's events into a frame's state.

#include "engine/input/Input.h"

namespace engine {
namespace {

// Pad buttons are numbered in blocks of kPadButtons, one block for each pad. If a block held 20,
// the key 45 places after JoystickButton0 would be button 5 of pad 2. Only meaningful for a pad
// key, so callers test isPadKey first.
int padOf(Key key) {
    return (static_cast<int>(key) - static_cast<int>(Key::JoystickButton0)) / kPadButtons;
}

PadButton buttonOf(Key key) {
    return static_cast<PadButton>((static_cast<int>(key) - static_cast<int>(Key::JoystickButton0)) % kPadButtons);
}

InputDevice deviceOf(Key key) {
    if (isPadKey(key)) return InputDevice::Gamepad;
    return isMouseKey(key) ? InputDevice::Mouse : InputDevice::Keyboard;
}

}  // namespace

void Input::post(InputEvent event) {
    queue_.push_back(std::move(event));
}

void Input::beginFrame() {
    // Has to come first: while down_ still holds the last frame's presses, setVirtualKey would put
    // its releases off again, and the loop below would run past the last key.
    forgetLastFrame();
    for (int key = 0; virtualReleases_.any(); ++key) {
        if (virtualReleases_[key]) setVirtualKey(static_cast<Key>(key), false);
    }
    for (; !queue_.empty() && !mustWait(queue_.front()); queue_.pop_front()) {
        std::visit([this](const auto& event) { apply(event); }, queue_.front());
    }
}

void Input::forgetLastFrame() {
    down_ = up_ = {};
    pointerDelta_ = scroll_ = {};
    focusCameBack_ = false;
    for (Pad& pad : pads_) pad.leftRest = {};
    std::erase_if(touches_, [](const Touch& touch) { return touch.isOver(); });
    // Leaving out the delta sets it back to zero, so a finger without an event reads as still.
    for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Stationary, touch.position};
}

// An event that would hide a change made in this frame waits for the next one, and so does all that follows it.
bool Input::mustWait(const InputEvent& event) const {
    // Down, up and down again of one key, queued together, thus take three frames, one change in
    // each.
    if (const auto* key = std::get_if<KeyEvent>(&event)) return key->down ? wentUp(key->key) : wentDown(key->key);
    // A move queued after a click waits, so that the click is read at the place where it was made.
    if (std::holds_alternative<PointerEvent>(event)) return wentDown(Key::Mouse0) || wentUp(Key::Mouse0);
    if (const auto* finger = std::get_if<TouchEvent>(&event)) {
        const Touch* touch = findTouch(finger->finger);
        // A quick tap therefore shows as begun in one frame and ended in the next, and a finger
        // number used again waits until the old touch is erased.
        return touch && (touch->phase == TouchPhase::Began || touch->isOver());
    }
    const auto* stick = std::get_if<PadAxisEvent>(&event);
    // Only a return to rest waits, and only in the frame in which the stick left it, so a short
    // flick is seen for a frame.
    return stick && isPadConnected(stick->pad) && std::abs(stick->value) <= deadZone_ &&
           pads_[stick->pad].leftRest[static_cast<int>(stick->axis)];
}

const Touch* Input::findTouch(int finger) const {
    const auto found = std::ranges::find(touches_, finger, &Touch::finger);
    return found == touches_.end() ? nullptr : &*found;
}

void Input::apply(const KeyEvent& event) {
    // A late press from a pad already gone would leave its key held, with no release to follow.
    if (event.key == Key::None || (isPadKey(event.key) && !isPadConnected(padOf(event.key)))) return;
    if (event.down) lastDevice_ = deviceOf(event.key);
    real_[static_cast<int>(event.key)] = event.down;
    refresh(event.key);
}

void Input::apply(const PointerEvent& event) {
    // An event that repeats the old position does not make the mouse the device in use.
    if (event.position != pointer_) lastDevice_ = InputDevice::Mouse;
    // Several moves in a frame add up: from x = 10 to 14 and then 15 gives 4 + 1 = 5. The old
    // position is needed here, so it is replaced afterwards.
    pointerDelta_ += event.position - pointer_;
    pointer_ = event.position;
}

void Input::apply(const ScrollEvent& event) {
    scroll_ += event.notches;
    lastDevice_ = InputDevice::Mouse;
}

void Input::apply(const TouchEvent& event) {
    lastDevice_ = InputDevice::Touch;
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    // A finger not in the list is ignored until it begins anew, for example one that stays on the
    // screen after a lost focus cancelled its touch.
    if (touch != touches_.end()) {
        *touch = {event.finger, event.phase, event.position, touch->delta + event.position - touch->position};
    } else if (event.phase == TouchPhase::Began) {
        touches_.push_back({event.finger, event.phase, event.position});
    }
}

void Input::apply(const PadConnectionEvent& event) {
    if (event.pad < 1 || event.pad > kMaxPads) return;
    // Releases the buttons while the pad still counts as connected, since key events of an
    // unconnected pad are dropped.
    for (int button = 0; button < kPadButtons; ++button) {
        apply(KeyEvent{padKey(event.pad, static_cast<PadButton>(button)), false});
    }
    pads_[event.pad] = {event.connected, event.name};
}

void Input::apply(const PadAxisEvent& event) {
    if (!isPadConnected(event.pad)) return;
    Pad& pad = pads_[event.pad];
    const int index = static_cast<int>(event.axis);
    // Measures from the edge of the dead zone, so the value grows from 0 without a jump. With
    // zones of 0.2 and 1, a raw -0.6 has strength 0.4 / 0.8 = 0.5 and is stored as -0.5.
    const float strength = inverseLerp(deadZone_, fullZone_, std::abs(event.value));
    if (strength > 0) lastDevice_ = InputDevice::Gamepad;
    // Compares with the previous value, so it must run before that is overwritten.
    if (strength > 0 && pad.axes[index] == 0) pad.leftRest[index] = true;
    pad.axes[index] = strength > 0 ? std::copysign(strength, event.value) : 0;
}

// The pointer that went off to another window says nothing of the hands that come back, and a return is made with the
// keys as often as not: they count as the device in use until the mouse moves again.
void Input::apply(const FocusLostEvent&) {
    focusCameBack_ = true;
    if (lastDevice_ == InputDevice::Mouse) lastDevice_ = InputDevice::Keyboard;
    real_ = {};
    // Going through refresh makes each released key report that it went up. A key held virtually
    // stays held.
    for (int key = 0; key < kKeyCount; ++key) refresh(static_cast<Key>(key));
    for (Pad& pad : pads_) pad.axes = {};
    for (Touch& touch : touches_) touch.phase = TouchPhase::Cancelled;
}

void Input::refresh(Key key) {
    const int index = static_cast<int>(key);
    // Real and virtual presses are kept apart, so letting go of one does not release a key that
    // the other still holds.
    bool held = key != Key::None && (real_[index] || virtual_[index]);
    if (isPadKey(key) && padOf(key) == kAnyPad) {
        for (int pad = 1; pad <= kMaxPads; ++pad) held = held || isHeld(padKey(pad, buttonOf(key)));
    }
    setHeld(key, held);
    // Comes after setHeld, because the key for any pad is worked out from the held state of each
    // pad's button. That second call ends the recursion.
    if (isPadKey(key) && padOf(key) != kAnyPad) refresh(padKey(kAnyPad, buttonOf(key)));
}

void Input::setHeld(Key key, bool held) {
    const int index = static_cast<int>(key);
    // Repeated down events for a held key stop here, so they do not count as new presses.
    if (held_[index] == held) return;
    held_[index] = held;
    (held ? down_ : up_)[index] = true;
}

}  // namespace engine
