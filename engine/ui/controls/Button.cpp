/*
 * Turns an accepted submit into two events, the interface-wide `clicked` first, then `onClick`.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/Register.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

REGISTER(Button) {
    BASE(Control);
    FIELDS(onClick);
}

void Button::onSubmit() {
    eventSystem().clicked.raise(object());
    onClick.raise();
}

}  // namespace engine
