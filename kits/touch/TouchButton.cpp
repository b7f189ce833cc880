/*
 * Counts the fingers on a button and acts only when the count leaves or reaches 0, by writing the
 * chosen axis and key and raising an event.
 */
#include "kits/touch/TouchButton.h"

#include "engine/input/Input.h"
#include "engine/reflect/Register.h"

namespace kits {

namespace {
constexpr float kPressScale = 0.9F;
}

REGISTER(TouchButton) {
    BASE(Control);
    FIELDS(axis, key, pressed, released);
    METHODS(isHeld, value);
}

TouchButton::TouchButton() {
    focusable = false;
    pressScale = kPressScale;
}

void TouchButton::onPointerDown(const Pointer& pointer) {
    Control::onPointerDown(pointer);
    if (isUsable()) setFingers(fingers_ + 1);
}

void TouchButton::onPointerUp(const Pointer& pointer) {
    Control::onPointerUp(pointer);
    // A press that came while the button was unusable was never counted, so its release must not
    // take the count below 0.
    setFingers(std::max(fingers_ - 1, 0));
}

void TouchButton::onDisable() {
    Control::onDisable();
    // Without this the axis and key would stay held after the button has gone.
    setFingers(0);
}

void TouchButton::setFingers(int count) {
    const bool wasHeld = isHeld();
    fingers_ = count;
    if (isHeld() == wasHeld) return;
    if (!axis.empty()) input().setVirtualAxis(axis, value());
    if (key != Key::None) input().setVirtualKey(key, isHeld());
    (isHeld() ? pressed : released).raise();
}

}  // namespace kits
