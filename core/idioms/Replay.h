#pragma once

#include "core/Game.h"

/// Plays an effect that runs when its object is switched on, even if it is still on from the last time.
inline void replay(Ref<SceneObject> effect) {
    show(effect, false);
    show(effect, true);
}
