/*
 * Two sample sources that a button's method list can call, and a listener that logs one button's
 * events. The sources answer 1 or 0, which lie on either side of the 0.2 above which such a source
 * counts as held.
 */
#include "vehicles/input/InputExample.h"

#include "engine/input/Input.h"
#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

REGISTER(InfoInputsAssistant) {
    METHODS(MobileInputExample, OtherInputExample);
}

REGISTER(InputExample) {}

float InfoInputsAssistant::MobileInputExample() const {
    return input().isHeld(Key::E) ? 1 : 0;
}

float InfoInputsAssistant::OtherInputExample() const {
    return input().isHeld(Key::F) ? 1 : 0;
}

void InputExample::onFirstRun() {
    // InfoInputs must already exist here, with this button bound for the first player.
    InfoInputs::ButtonKey& left = InfoInputs::instance->button(0, InputButton::kLeft);
    left.OnGetKeyReceived.subscribe(*this, [] { logInfo("Left: OnGetKeyReceived"); });
    left.OnGetKeyDownReceived.subscribe(*this, [] { logInfo("Left: OnGetKeyDownReceived"); });
    left.OnGetKeyUpReceived.subscribe(*this, [] { logInfo("Left: OnGetKeyUpReceived"); });
    left.OnGetKeyReleasedReceived.subscribe(*this, [] { logInfo("Left: OnGetKeyReleasedReceived"); });
}

}  // namespace QX::Generics
