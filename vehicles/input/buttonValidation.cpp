#include "vehicles/input/buttonValidation.h"

#include "core/idioms/Gate.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/EventSystem.h"

namespace QX::Generics {

REGISTER(buttonValidation) {
    FIELDS(validationButtonID);
    METHODS(CheckValidationButtonPlayerOne);
}

void buttonValidation::onFirstRun() {
    InfoInputs::instance->button(0, validationButtonID)
        .OnGetKeyDownReceived.subscribe(*this, &buttonValidation::CheckValidationButtonPlayerOne);
    eventSystem().clicked.subscribe(*this, [this](const Ref<SceneObject>&) { lastClickFrame_ = frameNumber(); });
}

void buttonValidation::CheckValidationButtonPlayerOne() {
    if (isGateOpen()) clickSelected();
}

void buttonValidation::clickSelected() const {
    // The event system hears the same key first, and its click may have moved the selection on.
    const Ref<SceneObject> selected = eventSystem().selected();
    if (!selected || lastClickFrame_ == frameNumber()) return;
    if (const Ref<Control> control = selected->get<Control>()) control->submit();
}

}  // namespace QX::Generics
