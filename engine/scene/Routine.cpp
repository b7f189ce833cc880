/*
 * Links coroutine frames into one chain per run. Awaiting a routine gives it the caller's run and
 * a way back, then transfers control straight into it; when it finishes, control goes back to the
 * caller, or to whoever resumed the run.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Routines.h"

namespace engine {

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    return caller ? caller : std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const {
    // Stops the whole run before the exception leaves, because an awaiting outer frame is not
    // done() and would otherwise still count as running.
    run->stop();
    throw;
}

void suspendRoutine(Routine::Frame frame, const Wait& wait) {
    frame.promise().run->suspend(frame, wait);
}

bool RoutineHandle::isRunning() const {
    const auto* run = static_cast<const RoutineRun*>(run_.target());
    return run && !run->isOver();
}

void RoutineHandle::stop() const {
    if (auto* run = static_cast<RoutineRun*>(run_.target())) run->stop();
}

void RoutineHandle::await_suspend(Routine::Frame frame) {
    const auto hasEnded = [](void* self) { return !static_cast<RoutineHandle*>(self)->isRunning(); };
    suspendRoutine(frame, {Wait::Kind::Condition, 0, hasEnded, this});
}

}  // namespace engine
