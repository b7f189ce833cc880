#pragma once

#include "core/Game.h"

/// Something that a level asks for. It is done once its object is switched off or destroyed, or `complete` is called.
class Objective : public Component {
public:
    /// Gates and landings are taken in order. Targets that follow each other can be taken in any order.
    enum class Kind { Gate, Landing, Target };

    Kind kind = Kind::Gate;
    /// Shown while it is the one to fly to, and while it is among the next few after that.
    std::vector<Ref<SceneObject>> whenCurrent;
    std::vector<Ref<SceneObject>> whenNear;
    /// Metres above the object at which the marker points.
    float markerHeight = 0;
    SceneEvent<> reached;

    void complete() { isComplete_ = true; }
    bool isDone() const { return isComplete_ || !object().isActive(); }

private:
    bool isComplete_ = false;
};
