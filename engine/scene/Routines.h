#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

/// One started routine, with the routines it has awaited in turn.
class RoutineRun : public Tracked {
public:
    RoutineRun(Component& owner, Routine routine);

    const Component& owner() const { return owner_; }
    bool isOver() const { return stopped_ || owner_.isDoomed() || routine_.frame_.done(); }
    void stop() { stopped_ = true; }

    void suspend(Routine::Frame frame, const Wait& wait);
    bool isDue() const;
    bool waitsForEndOfFrame() const { return wait_.kind == Wait::Kind::EndOfFrame; }
    void resume();

private:
    Component& owner_;
    Routine routine_;
    Routine::Frame innermost_;
    Wait wait_;
    std::int64_t suspendedInFrame_ = 0;
    bool stopped_ = false;
};

/// Resumes the routines in the order they were started. For the engine's own use.
class Routines : public Service {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void stopThoseOf(const Component& owner);
    void stopThoseOfInactiveObjects();

    void resumeDue();
    void resumeAtEndOfFrame();
    /// Frees the routines that are over. None may be running, and their owners must still exist.
    void dropFinished();
    int count() const { return static_cast<int>(runs_.size()); }

private:
    std::vector<std::unique_ptr<RoutineRun>> runs_;
};

}  // namespace engine
