/*
 * Switches child objects rather than its own, so it keeps updating while they are hidden.
 */
#include "kits/touch/TouchOnly.h"

#include "engine/input/Input.h"

namespace kits {

REGISTER(TouchOnly) {}

void TouchOnly::onUpdate() {
    const bool isTouching = input().lastDevice() == InputDevice::Touch;
    for (SceneObject* control : object().children()) control->setActive(isTouching);
}

}  // namespace kits
