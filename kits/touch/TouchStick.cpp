/*
 * Follows one finger at a time and turns its distance from the centre into two virtual axes, a
 * knob offset and a shown mark. Press, drag and release all end in `deflect`, which a release
 * calls with zero to centre everything.
 */
#include "kits/touch/TouchStick.h"

#include "engine/base/Lists.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/ui/layout/CanvasGroup.h"

namespace kits {

namespace {
/// Full deflection comes at this part of the way to the rim, so that the knob stays inside it.
constexpr float kReach = 0.66F;
}  // namespace

REGISTER(TouchStick) {
    BASE(Element);
    FIELDS(horizontalAxis, verticalAxis, directions, deadZone, knob, marks);
}

void TouchStick::onPointerDown(const Pointer& pointer) {
    if (finger_ || !groupStateOf(object()).interactable) return;
    finger_ = pointer.id;
    onDrag(pointer);
}

void TouchStick::onPointerUp(const Pointer& pointer) {
    if (finger_ == pointer.id) release();
}

void TouchStick::onDrag(const Pointer& pointer) {
    if (finger_ != pointer.id) return;
    const Vec2 deflection = (toLocal(pointer.position) - bounds().centre()) / reach();
    // Past the reach the length is cut to 1 and the direction kept.
    deflect(deflection / std::max(glm::length(deflection), 1.F));
}

void TouchStick::onDisable() {
    Element::onDisable();
    if (finger_) release();
}

float TouchStick::reach() const {
    // At least 1, since `onDrag` divides by it even when the element has no width.
    return std::max(bounds().size().x / 2 * kReach, 1.F);
}

void TouchStick::deflect(Vec2 deflection) {
    // Strength rises from 0 at the edge of the dead zone: with 0.12, a length of 0.56 gives 0.5.
    const float strength = inverseLerp(deadZone, 1, glm::length(deflection));
    const int direction = strength > 0 && directions > 0 ? directionOf(deflection) : -1;
    value_ = strength > 0 ? glm::normalize(deflection) * strength : Vec2(0);
    if (direction >= 0) {
        const float angle = 2 * kPi * static_cast<float>(direction) / static_cast<float>(directions);
        // With 8 directions, number 1 is at 45 degrees, and (0.71, 0.71) rounds to (1, 1).
        value_ = glm::round(Vec2(std::cos(angle), std::sin(angle)));
    }
    input().setVirtualAxis(horizontalAxis, value_.x);
    input().setVirtualAxis(verticalAxis, value_.y);

    if (knob) knob->offset = deflection * reach();
    showOnly(marks, direction);
}

int TouchStick::directionOf(Vec2 deflection) const {
    const float turns = std::atan2(deflection.y, deflection.x) / (2 * kPi);
    // Straight down with 4 directions is -0.25 turns, so -1, which wraps to 3.
    return wrapIndex(static_cast<int>(std::round(turns * static_cast<float>(directions))), directions);
}

void TouchStick::release() {
    finger_.reset();
    deflect({});
}

}  // namespace kits
