/*
 * Hands itself to keepAcrossScenes on creation, with its shared instance.
 */
#include "core/state/AllScenes.h"

#include "core/idioms/Singleton.h"

namespace QX::Generics {

REGISTER(AllScenes) {}

void AllScenes::onCreate() {
    keepAcrossScenes(instance, *this);
}

}  // namespace QX::Generics
