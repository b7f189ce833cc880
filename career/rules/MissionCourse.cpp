/*
 * Keeps the list of objectives still to be done, gathered once at creation, and removes finished
 * ones as updates find them. The total stays fixed, so progress is the difference between it and
 * the list.
 */
#include "career/rules/MissionCourse.h"

REGISTER(MissionCourse) {
    FIELDS(start, lookAhead);
}

void MissionCourse::onCreate() {
    instance = this;
    open_ = object().getAllInChildren<Objective>();
    total_ = countOf(open_);
    // Must run while the list is still complete, because it indexes up to total_.
    alignGates();
    showOpenObjectives();
}

void MissionCourse::onUpdate() {
    // Takes one finished objective per update, so two that finish together need two updates. A
    // null entry counts as done.
    const auto done = std::ranges::find_if(open_, [](Ref<Objective> each) { return !each || each->isDone(); });
    if (done == open_.end()) return;
    // Copied first, since erasing invalidates the iterator.
    const Ref<Objective> objective = *done;
    open_.erase(done);
    showOpenObjectives();
    // Raised last, so listeners already see the new count.
    if (objective) objective->reached.raise();
}

Ref<Objective> MissionCourse::next(Vec3 position) const {
    const auto distanceTo = [&](Ref<Objective> each) { return glm::distance(each->object().position(), position); };
    Ref<Objective> nearest;
    for (const Ref<Objective>& objective : open_) {
        if (!objective || objective->isDone()) continue;
        // A gate or landing ends the run of targets. With targets at 50 and 30 ahead of a gate,
        // the one at 30 is returned.
        if (objective->kind != Objective::Kind::Target) return nearest ? nearest : objective;
        if (!nearest || distanceTo(objective) < distanceTo(nearest)) nearest = objective;
    }
    return nearest;
}

void MissionCourse::alignGates() const {
    Vec3 previous = start->position();
    for (int i = 0; i < total_; ++i) {
        SceneObject& gate = open_[i]->object();
        const Vec3 arriving = normalized(gate.position() - std::exchange(previous, gate.position()));
        // The last objective has no next one and reuses the arriving direction. At a right-angled
        // turn the gate stands about 27 degrees off the arriving direction, as that counts double.
        const Vec3 leaving = i + 1 < total_ ? normalized(open_[i + 1]->object().position() - previous) : arriving;
        // Mostly towards the pilot, with a hint of where to go next.
        if (open_[i]->kind == Objective::Kind::Gate) gate.setRotation(lookRotation(arriving * 2.F + leaving));
    }
}

void MissionCourse::showOpenObjectives() const {
    for (int i = 0; i < countOf(open_); ++i) {
        if (!open_[i]) continue;
        showAll(open_[i]->whenCurrent, i == 0);
        showAll(open_[i]->whenNear, i > 0 && i <= lookAhead);
    }
}
