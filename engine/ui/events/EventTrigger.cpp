/*
 * Registers the trigger's seven events as fields, so scene data can wire them.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/reflect/Register.h"

namespace engine {

REGISTER(EventTrigger) {
    BASE(Element);
    FIELDS(entered, exited, pressed, released, clicked, selected, deselected);
}

}  // namespace engine
