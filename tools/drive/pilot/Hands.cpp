/*
 * Turns a pilot's wishes for steering and buttons into key, pad or touch events, going through the
 * player's own bindings. The wishes can be repeated on every step: what is held is remembered in
 * `keys_`, `axes_` and `fingers_`, and keys and axes post an event only when they change. Touch
 * controls have to be found on the screen first, which may take several calls. `letGo` undoes all
 * that is held, using the same records.
 */
#include "tools/drive/pilot/Hands.h"

#include "engine/platform/Device.h"
#include "engine/ui/events/ScreenQuery.h"
#include "engine/ui/layout/Widget.h"
#include "kits/touch/TouchButton.h"
#include "kits/touch/TouchStick.h"
#include "vehicles/input/InfoInputs.h"

namespace drive {
namespace {

using QX::Generics::InfoInputs;
using QX::Generics::InputButton;

/// The wish for a turn at which a thumb presses a key or an arrow, and at which it moves a stick.
constexpr float kKeyThreshold = 0.2F;
constexpr float kStickThreshold = 0.06F;
/// Just outside the dead zones.
constexpr float kLeastStickPush = 0.35F;
/// Of an on-screen stick's width, from its middle.
constexpr float kThumbTravel = 0.33F;
// The steering finger comes right after the reserved ones, and each button's finger follows by its
// number, so they never share one.
constexpr int kSteeringFinger = Hands::kOwnFingers;

const InfoInputs::ButtonKey& bindingOf(int player, int button) {
    return InfoInputs::instance->button(player, button);
}

float onOrOff(float wish) {
    return std::abs(wish) > kKeyThreshold ? std::copysign(1.F, wish) : 0;
}

float analog(float wish) {
    // The least push is the start of the scale: a wish of 0.5 gives 0.35 + 0.65 * 0.5 = 0.675, and
    // 1 stays 1. At or below the threshold the stick rests.
    return std::abs(wish) > kStickThreshold ? std::copysign(lerp(kLeastStickPush, 1, std::abs(wish)), wish) : 0;
}

std::optional<PadAxis> padAxisOf(const InfoInputs::ButtonKey& binding, int pad) {
    for (int number = 1; number <= kPadAxes; ++number) {
        const auto axis = static_cast<PadAxis>(number);
        if (binding._AxisName == padAxisName(pad, axis)) return axis;
    }
    // Not a failure: the caller then takes the name for a button.
    return std::nullopt;
}

/// The on-screen control of that kind that `fits` and that a finger can reach.
template <class T, class Test>
std::pair<Ref<T>, Vec2> findOnScreen(Test fits) {
    for (const VisibleControl& control : visibleControls()) {
        const Ref<T> found = control.object->get<T>();
        if (found && !control.covered && fits(*found)) return {found, control.point};
    }
    return {};
}

}  // namespace

// Touch is left to the first player, and the others get the keyboard instead. A pad that is not
// there yet is announced, so that its input has a source.
Hands::Hands(int player, InputDevice device)
    : player_(player), device_(player > 0 && device == InputDevice::Touch ? InputDevice::Keyboard : device) {
    if (device_ == InputDevice::Gamepad && !input().isPadConnected(pad())) {
        input().post(PadConnectionEvent{pad(), true, "Test pilot's pad"});
    }
}

void Hands::steer(Vec2 stick) {
    if (device_ == InputDevice::Gamepad) return steerByPad(stick);
    if (device_ == InputDevice::Touch) return steerByTouch(stick);
    // All four directions are set each time, so that turning the other way also releases the key
    // held before.
    holdButton(InputButton::kLeft, onOrOff(stick.x) < 0);
    holdButton(InputButton::kRight, onOrOff(stick.x) > 0);
    holdButton(InputButton::kDown, onOrOff(stick.y) < 0);
    holdButton(InputButton::kUp, onOrOff(stick.y) > 0);
}

void Hands::steerByPad(Vec2 stick) {
    // An axis carries its sign, so right and up are enough, and a negative push means left or
    // down.
    pushOnPad(InputButton::kRight, analog(stick.x));
    pushOnPad(InputButton::kUp, analog(stick.y));
}

void Hands::steerByTouch(Vec2 stick) {
    // A stick that is missing or has gone with its scene costs this call: it only searches, and
    // steering begins with a later one.
    if (!thumbStick_ || !thumbStick_->isLive()) return findThumbStick();
    // Four arrows give one direction at a time: the more pressing one.
    if (thumbStick_->directions == 4) (std::abs(stick.x) > std::abs(stick.y) ? stick.y : stick.x) = 0;
    const auto shape = thumbStick_->directions > 0 ? onOrOff : analog;
    const Bounds2& bounds = thumbStick_->object().get<Widget>()->bounds();
    // Works in the stick's own space, then converts. On a stick 200 wide, a full push to the right
    // lands 66 from the middle.
    const Vec2 local = bounds.centre() + Vec2(shape(stick.x), shape(stick.y)) * bounds.size().x * kThumbTravel;
    touch(kSteeringFinger, Vec2(thumbStick_->object().toWorld({local, 0})));
}

void Hands::findThumbStick() {
    // A scene may show its touch controls only once the screen has been touched.
    const bool needsWaking = input().lastDevice() != InputDevice::Touch;
    // Takes two calls when the screen needs waking: the first puts a finger down in the middle,
    // and the next lifts it and looks for the stick.
    touch(kSteeringFinger, needsWaking ? std::optional(Vec2(engine::device().screenSize) / 2.F) : std::nullopt);
    if (!needsWaking) thumbStick_ = findOnScreen<TouchStick>([](const TouchStick&) { return true; }).first;
}

void Hands::holdButton(int button, bool held) {
    if (device_ == InputDevice::Gamepad) return pushOnPad(button, held ? 1 : 0);
    if (device_ == InputDevice::Touch) return holdOnScreen(button, held);
    holdKey(bindingOf(player_, button)._Keycode, held);
}

void Hands::pushOnPad(int button, float push) {
    const auto& binding = bindingOf(player_, button);
    // The binding's name may stand for an axis or a button. On an axis bound to its negative side,
    // a push of 1 is sent as -1; a button is held for a push above 0.
    if (const auto axis = padAxisOf(binding, pad()))
        return pushAxis(*axis, binding._AxisPositiveOrNegative < 0 ? -push : push);
    const std::optional<Key> key = keyNamed(binding._AxisName);
    if (!key) throw Failure(binding._Names + " is not on the player's gamepad");
    holdKey(*key, push > 0);
}

void Hands::holdOnScreen(int button, bool held) {
    const int finger = kSteeringFinger + 1 + button;
    if (!held) return touch(finger, std::nullopt);
    // A finger that is already down stays where it landed, without another search.
    if (fingers_.contains(finger)) return;
    const auto& sources = bindingOf(player_, button).methodsListMobile.entries();
    const std::string* axis = sources.empty() ? nullptr : sources.front().argument<std::string>();
    // The on-screen button is recognised by the axis name in the first of the binding's mobile
    // sources. If none is in reach nothing is pressed, and the next call tries again.
    const auto [found, point] =
        findOnScreen<TouchButton>([&](const TouchButton& each) { return axis && each.axis == *axis; });
    if (found) touch(finger, point);
}

void Hands::holdKey(Key key, bool held) {
    const bool changes = held ? keys_.insert(key).second : keys_.erase(key) > 0;
    if (changes) input().post(KeyEvent{key, held});
}

void Hands::pushAxis(PadAxis axis, float value) {
    // An axis not used before counts as 0, so a first value of 0 posts nothing.
    if (std::exchange(axes_[axis], value) != value) input().post(PadAxisEvent{pad(), axis, value});
}

void Hands::touch(int finger, std::optional<Vec2> point) {
    const auto down = fingers_.find(finger);
    if (point) {
        input().post(TouchEvent{finger, down == fingers_.end() ? TouchPhase::Began : TouchPhase::Moved, *point});
        fingers_[finger] = *point;
    } else if (down != fingers_.end()) {
        // The end is posted at the finger's last point, which has to be read before the entry is
        // erased.
        input().post(TouchEvent{finger, TouchPhase::Ended, down->second});
        fingers_.erase(down);
    }
}

void Hands::letGo() {
    while (!keys_.empty()) holdKey(*keys_.begin(), false);
    while (!fingers_.empty()) touch(fingers_.begin()->first, std::nullopt);
    // `pushAxis` only assigns to entries that exist, so the loop over the map stays valid. The
    // loops above instead restart at the first entry, since each call erases it.
    for (const auto& entry : axes_) pushAxis(entry.first, 0);
}

}  // namespace drive
