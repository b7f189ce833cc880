/*
 * Registers the canvas's object list and publishes the component through `instance`.
 */
#include "core/race/CanvasInGameTag.h"

#include "core/idioms/Singleton.h"

namespace QX::Generics {

REGISTER(CanvasInGameTag) {
    FIELDS(objList);
}

void CanvasInGameTag::onCreate() {
    keepFirst(instance, *this);
}

}  // namespace QX::Generics
