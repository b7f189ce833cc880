/*
 * Drives started routines from one list kept in start order. Each run remembers its innermost
 * suspended frame and what that frame waits for, so resuming goes straight there and not through
 * the outer routines. Stopping only sets a flag; the frames are freed later by dropFinished().
 */
#include "engine/scene/Routines.h"

#include "engine/scene/Clocks.h"
#include "engine/scene/SceneObject.h"

namespace engine {

RoutineRun::RoutineRun(Component& owner, Routine routine)
    : owner_(owner), routine_(std::move(routine)), innermost_(routine_.frame_) {
    // Awaited routines copy this pointer from their caller, so the outermost one needs it before
    // its first resume.
    innermost_.promise().run = this;
}

void RoutineRun::suspend(Routine::Frame frame, const Wait& wait) {
    innermost_ = frame;
    wait_ = wait;
    suspendedInFrame_ = frameNumber();
    // From here on `seconds` is the time at which the wait ends.
    wait_.seconds += wait.kind == Wait::Kind::RealSeconds ? realTime() : gameTime();
}

bool RoutineRun::isDue() const {
    // A wait never ends in the frame it began in, so even a wait of zero seconds lasts until a
    // later frame.
    if (suspendedInFrame_ == frameNumber()) return false;
    switch (wait_.kind) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::GameSeconds:
            return hasReached(gameTime(), wait_.seconds);
        case Wait::Kind::RealSeconds:
            return hasReached(realTime(), wait_.seconds);
        case Wait::Kind::Condition:
            return wait_.test(wait_.condition);
        case Wait::Kind::EndOfFrame:
            break;
    }
    return false;
}

void RoutineRun::resume() {
    if (!isOver()) innermost_.resume();
}

RoutineHandle Routines::start(Component& owner, Routine routine) {
    // A refused routine is destroyed without having run a line of its body, since it starts
    // suspended.
    if (!owner.object().isActiveInHierarchy() || owner.isDoomed()) return {};
    RoutineRun& run = *runs_.emplace_back(std::make_unique<RoutineRun>(owner, std::move(routine)));
    run.resume();
    return RoutineHandle(run.handle());
}

void Routines::stopThoseOf(const Component& owner) {
    for (const auto& run : runs_) {
        if (&run->owner() == &owner) run->stop();
    }
}

void Routines::stopThoseOfInactiveObjects() {
    for (const auto& run : runs_) {
        if (!run->owner().object().isActiveInHierarchy()) run->stop();
    }
}

void Routines::resumeDue() {
    // The count is taken first: routines started during the pass land behind it and have already
    // run to their first wait. The index stays valid when the list grows, which an iterator would
    // not.
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (!run.isOver() && run.isDue()) run.resume();
    }
    dropFinished();
}

void Routines::resumeAtEndOfFrame() {
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        if (runs_[i]->waitsForEndOfFrame()) runs_[i]->resume();
    }
}

void Routines::dropFinished() {
    // Freeing a routine runs the destructors of its locals, which must find the list whole.
    std::vector<std::unique_ptr<RoutineRun>> finished;
    for (auto& run : runs_) {
        if (run->isOver()) finished.push_back(std::move(run));
    }
    // With b over, [a, b, c] becomes [a, null, c] and then [a, c]; b is freed only on return.
    if (!finished.empty()) std::erase(runs_, nullptr);
}

}  // namespace engine
