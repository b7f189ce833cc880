#include "vehicles/input/buttonValidation.h"

#include "core/idioms/Gate.h"
#include "engine/ui/events/EventSystem.h"

namespace QX::Generics {

REGISTER(buttonValidation) {
    FIELDS(validationButtonID);
    METHODS(CheckValidationButtonPlayerOne);
}

void buttonValidation::onFirstRun() {
    InfoInputs::instance->button(0, validationButtonID)
        .OnGetKeyDownReceived.subscribe(*this, &buttonValidation::CheckValidationButtonPlayerOne);
}

void buttonValidation::CheckValidationButtonPlayerOne() {
    if (isGateOpen()) eventSystem().submitSelection();
}

}  // namespace QX::Generics
