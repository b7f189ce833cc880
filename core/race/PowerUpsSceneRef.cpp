/*
 * Registers the power-up records and the players' markers for scene data, and publishes them
 * through `instance` for the rest of the race code.
 */
#include "core/race/PowerUpsSceneRef.h"

#include "core/idioms/Singleton.h"
#include "core/records/ContentLists.h"
#include "engine/ui/graphics/Image.h"

namespace QX::Generics {

REGISTER(PowerUpsSceneRef::UIMissileTargetsByPlayer) {
    FIELDS(listUIMissileTargets);
}

REGISTER(PowerUpsSceneRef) {
    FIELDS(powerUpsDatas, listUIPowerUpIcons, listUIMissileTargetsByPlayer);
}

void PowerUpsSceneRef::onCreate() {
    keepFirst(instance, *this);
}

}  // namespace QX::Generics
