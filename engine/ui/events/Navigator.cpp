/*
 * Turns held axes, shortcuts and the submit axis into selection changes and submits, once per
 * update. It first notes which device was used last, then times the repeats of a held direction,
 * and leaves the choice of the next control to the functions in Reach.
 */
#include "engine/ui/events/Navigator.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Reach.h"
#include "engine/ui/events/Shortcut.h"

namespace engine {

namespace {

constexpr float kStickThreshold = 0.5F;
constexpr double kRepeatDelay = 0.45;
constexpr double kRepeatInterval = 0.12;

float readAxis(std::string_view name, std::string_view fallback) {
    return input().axis(name.empty() ? fallback : name);
}

/// Along the stronger axis, or zero.
Vec2 heldDirection() {
    const Vec2 stick{readAxis(eventSystem().horizontalAxis, "Horizontal"),
                     readAxis(eventSystem().verticalAxis, "Vertical")};
    const int axis = std::abs(stick.x) > std::abs(stick.y) ? 0 : 1;
    Vec2 direction;
    // Only the stronger axis survives: a stick at (0.6, -0.8) gives (0, -1), and one at (0.3, 0.4)
    // gives zero.
    if (std::abs(stick[axis]) >= kStickThreshold) direction[axis] = glm::sign(stick[axis]);
    return direction;
}

bool isKeyDeviceLast() {
    return input().lastDevice() == InputDevice::Keyboard || input().lastDevice() == InputDevice::Gamepad;
}

}  // namespace

void Navigator::update() {
    noteDevice();
    const Vec2 direction = heldDirection();
    // Asked even while navigation events are off, so that a direction held through that time does
    // not count as new afterwards.
    const bool isDue = isStepDue(direction);
    if (!eventSystem().sendNavigationEvents) return;
    if (isDue) step(direction);
    if (!input().anyKeyDown()) return;
    // The return keeps one press from working both a shortcut and the selected control.
    if (const Ref<Control> control = Shortcut::pressedControl()) return control->submit();
    if (input().axisWentDown("Submit")) eventSystem().submitSelection();
}

void Navigator::noteDevice() {
    if (!isKeyDeviceLast()) {
        usingKeys_ = false;
    } else if (input().anyKeyDown() || input().focusCameBack() || input().lastDevice() == InputDevice::Gamepad) {
        usingKeys_ = true;
    }
}

bool Navigator::isStepDue(Vec2 direction) {
    const bool isNew = direction != std::exchange(heldDirection_, direction);
    if (direction == Vec2(0) || (!isNew && realTime() < nextRepeat_)) return false;
    // A direction held from second 10 steps at 10, 10.45, 10.57 and so on. Letting go stores zero,
    // so the next push is new and steps at once.
    nextRepeat_ = realTime() + (isNew ? kRepeatDelay : kRepeatInterval);
    return true;
}

void Navigator::step(Vec2 direction) {
    const Ref<Control> current = eventSystem().selectedControl();
    Ref<Control> next;
    if (!current || !isInReach(*current)) {
        next = firstControl();
    } else if (!current->takeMove(direction)) {
        // A control that uses the move itself returns true, and the selection stays where it is.
        next = neighbourOf(*current, direction);
    }
    if (next) next->select();
}

}  // namespace engine
