/*
 * Subscribes once to presses of the validation button and submits the event system's current
 * selection. Other players' presses pass an extra remapper check, then join player one's path.
 */
#include "vehicles/input/buttonValidation.h"

#include "core/idioms/Gate.h"
#include "engine/ui/events/EventSystem.h"
#include "menus/remap/InputRemapperUI.h"

namespace QX::Generics {

REGISTER(buttonValidation) {
    FIELDS(validationButtonID);
    METHODS(CheckValidationButtonPlayerOne, CheckValidationButtonOtherPlayers);
}

void buttonValidation::onFirstRun() {
    InfoInputs::instance->subscribeToPresses(validationButtonID, *this, [this](int player) {
        // Players count from 0, so index 1 is already one of the others.
        player == 0 ? CheckValidationButtonPlayerOne() : CheckValidationButtonOtherPlayers();
    });
}

void buttonValidation::CheckValidationButtonPlayerOne() {
    if (isGateOpen() && eventSystem().sendNavigationEvents) eventSystem().submitSelection();
}

void buttonValidation::CheckValidationButtonOtherPlayers() {
    // Testing instance first avoids a null dereference when no remapper exists.
    if (InputRemapperUI::instance && InputRemapperUI::instance->bIsRemapperEnabled) CheckValidationButtonPlayerOne();
}

}  // namespace QX::Generics
