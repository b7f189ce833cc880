#pragma once

#include "core/Game.h"

/// For `duration` game seconds, paused or not, hands `apply` the part of them that has passed, once a frame.
/// The last call is with 1.
template <class Apply>
Routine over(float duration, Apply apply) {
    for (float progress = 0; progress < 1;) {
        progress = duration > 0 ? moveTowards(progress, 1, deltaTime() / duration) : 1;
        apply(progress);
        co_await nextFrame();
    }
}
