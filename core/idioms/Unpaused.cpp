/*
 * Measures game time that stands still during a pause, by adding 0 for each paused frame.
 */
#include "core/idioms/Unpaused.h"

#include "core/pause/PauseManager.h"

using QX::Generics::PauseManager;

bool isGamePaused() {
    return PauseManager::instance && PauseManager::instance->Bool_IsGamePaused;
}

float unpausedDeltaTime() {
    return isGamePaused() ? 0 : deltaTime();
}

Routine unpausedSeconds(float duration) {
    for (UnpausedTimer timer(duration); timer.tick();) co_await nextFrame();
}

bool UnpausedTimer::tick() {
    if (isDone()) return false;
    elapsed_ = moveTowards(elapsed_, duration_, unpausedDeltaTime());
    // Also true on the tick that reaches the end, so a loop body still runs once with progress 1.
    return true;
}
