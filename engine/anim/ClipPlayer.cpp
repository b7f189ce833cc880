/*
 * Moves one clip along its clock and raises its events in order, posing the tracks at each event's
 * time first. Posing and events can call back into the player, so `run_` counts starts and stops,
 * and the steps compare it to notice that their clip is no longer current.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/anim/AnimationList.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Clock.h"

namespace engine {

REGISTER(ClipPlayer) {
    FIELDS(speed, realTime, ended);
    METHODS(setSpeed, stop);
}

void ClipPlayer::start(AnimationClip& clip) {
    stop();
    clip_ = &clip;
    duration_ = clip.duration();
    nextEvent_ = 0;
    moveTo(0);
}

void ClipPlayer::stop() {
    clip_ = nullptr;
    ++run_;
}

void ClipPlayer::advance() {
    if (!clip_ || speed <= 0) return;
    float goal = time_ + speed * (realTime ? realDeltaTime() : deltaTime());
    // With a duration of 2, going from 1.5 by 1 gives a goal of 2.5: the clip plays to 2, then its
    // events begin again and it plays to 0.5.
    for (; clip_->loop && goal >= duration_; goal -= duration_) {
        if (!playTo(duration_)) return;
        nextEvent_ = 0;
    }
    if (!playTo(std::min(goal, duration_)) || goal < duration_) return;
    // Stopped before `ended` is raised, so a listener can start another clip without it being cut
    // off here.
    stop();
    ended.raise();
}

// These three return false when what they set off has stopped, restarted or held the player.
bool ClipPlayer::playTo(float time) {
    while (nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].time <= time) {
        if (!raiseNextEvent()) return false;
    }
    return moveTo(time);
}

bool ClipPlayer::raiseNextEvent() {
    const int run = run_;
    // Counted before it is raised, so an event that holds the player is not raised again when play
    // goes on.
    const AnimationEvent& event = clip_->events[nextEvent_++];
    if (moveTo(event.time)) event.calls.raise();
    return run == run_ && speed > 0 && !isDoomed();
}

bool ClipPlayer::moveTo(float time) {
    const int run = run_;
    time_ = time;
    pose(*clip_, time);
    return run == run_;
}

void ClipPlayer::pose(AnimationClip& clip, float time) {
    for (AnimationTrack& track : clip.tracks) track.apply(object(), time);
}

void ClipPlayer::onEnable() {
    AnimationList<ClipPlayer>::enter(*this);
}

void ClipPlayer::onDisable() {
    AnimationList<ClipPlayer>::leave(*this);
    stop();
}

}  // namespace engine
