#include "core/save/CanvasAutoSave.h"

#include "core/idioms/Singleton.h"

namespace QX::Generics {

REGISTER(CanvasAutoSave) {}

void CanvasAutoSave::onCreate() {
    keepOnly(instance, *this);
}

void CanvasAutoSave::showIndicator(bool visible) {
    if (instance) instance->object().child(0).setActive(visible);
}

}  // namespace QX::Generics
