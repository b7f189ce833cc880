/*
 * Remembers what was selected when a panel is enabled and gives it to the focus keeper when the
 * panel is disabled; a live list holds the scopes in between.
 */
#include "engine/ui/events/FocusScope.h"

#include "engine/reflect/Register.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/FocusKeeper.h"

namespace engine {

REGISTER(FocusScope) {
    FIELDS(first, modal);
}

void FocusScope::onEnable() {
    LiveList<FocusScope>::enter(*this);
    earlier_ = eventSystem().selected();
    isOpening_ = true;
}

void FocusScope::onDisable() {
    LiveList<FocusScope>::leave(*this);
    eventSystem().focusKeeper_->handBack(earlier_);
}

}  // namespace engine
