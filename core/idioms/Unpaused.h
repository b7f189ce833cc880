#pragma once

#include "core/Game.h"

/// The scene's pause flag; false in a scene that cannot be paused.
bool isGamePaused();
/// The frame's game seconds, or 0 while the game is paused.
float unpausedDeltaTime();
/// Waits for that many game seconds, not counting paused frames.
Routine unpausedSeconds(float duration);

/// Counts game seconds outside the pause:
/// `for (UnpausedTimer timer(2); timer.tick();) { fade(timer.progress()); co_await nextFrame(); }`
class UnpausedTimer {
public:
    explicit UnpausedTimer(float duration = 0) : duration_(duration) {}

    /// Adds this frame's time, never past the end. False when the time was already up.
    bool tick();
    bool isDone() const { return elapsed_ >= duration_; }
    float elapsed() const { return elapsed_; }
    /// 0..1
    float progress() const { return isDone() ? 1 : elapsed_ / duration_; }

private:
    float duration_;
    float elapsed_ = 0;
};
