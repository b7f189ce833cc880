#include "engine/ui/events/EventTrigger.h"

#include "engine/reflect/Register.h"
#include "engine/ui/layout/Canvas.h"

namespace engine {

REGISTER(EventTrigger) {
    BASE(Element);
    FIELDS(entered, exited, pressed, released, clicked, selected, deselected);
}

REGISTER(DragTrigger) {
    BASE(Element);
    FIELDS(began, ended, dragged);
}

void DragTrigger::onDrag(const Pointer& pointer) {
    dragged.raise(pointer.delta / Canvas::scaleFactor());
}

}  // namespace engine
