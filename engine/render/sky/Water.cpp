/*
 * Keeps enabled waters in a live list, the last of which is the current one; an empty list gives
 * null.
 */
#include "engine/render/sky/Water.h"

#include "engine/Engine.h"

namespace engine {

REGISTER(Water) {
    FIELDS(deep, shallow, foam, shallowDepth);
}

Ref<Water> Water::current() {
    const auto& live = LiveList<Water>::all();
    return live.empty() ? nullptr : live.back();
}

void Water::onEnable() {
    LiveList<Water>::enter(*this);
}

void Water::onDisable() {
    LiveList<Water>::leave(*this);
}

}  // namespace engine
