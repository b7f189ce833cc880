/*
 * Plays itself: the object is both the player and the clip, so `start` reaches the `duration`
 * below and each pose also switches the activated objects.
 */
#include "engine/anim/Timeline.h"

#include "engine/reflect/Register.h"
#include "engine/scene/SceneObject.h"

namespace engine {

REGISTER(Timeline::Activation) {
    FIELDS(target, from, to);
}
REGISTER(Timeline) {
    BASE(ClipPlayer);
    FIELDS(length, loop, activations, tracks, events);
    METHODS(play);
}

void Timeline::play() {
    start(*this);
}

float Timeline::duration() const {
    float end = AnimationClip::duration();
    if (length > 0) return end;
    // An activation without an end counts up to its start, so the timeline lasts at least until it
    // begins.
    for (const Activation& activation : activations) end = std::max(end, activation.to.value_or(activation.from));
    return end;
}

void Timeline::checkData() const {
    check(object());
}

void Timeline::onEnable() {
    ClipPlayer::onEnable();
    play();
}

void Timeline::pose(AnimationClip& clip, float time) {
    ClipPlayer::pose(clip, time);
    for (const Activation& activation : activations) {
        // Asks about all of the target's stretches. With 0 to 2 and 5 to 7, at 6 the first entry
        // would otherwise switch off what the second switches on.
        if (activation.target) activation.target->setActive(isActiveAt(*activation.target, time));
    }
}

bool Timeline::isActiveAt(const SceneObject& target, float time) const {
    return std::ranges::any_of(activations, [&](const Activation& stretch) {
        return stretch.target.get() == &target && time >= stretch.from && (!stretch.to || time < *stretch.to);
    });
}

}  // namespace engine
