#pragma once

#include "career/rules/Objective.h"

/// Leads through the objectives below its object, in the order written, and turns each gate to face the way.
class MissionCourse : public Component {
public:
    static inline Ref<MissionCourse> instance;

    /// Where the way begins.
    Ref<SceneObject> start;
    /// How many objectives are shown beyond the current one.
    int lookAhead = 2;

    /// The one to fly to from `position`; none when all are done.
    Ref<Objective> next(Vec3 position) const;
    int total() const { return total_; }
    int doneCount() const { return total_ - countOf(open_); }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void alignGates() const;
    void showOpenObjectives() const;

    std::vector<Ref<Objective>> open_;
    int total_ = 0;
};
