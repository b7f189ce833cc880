/*
 * Plays a list of property motions, each paired by index with a run that holds its state, time and
 * resting value. The public calls pick motions by id, or take them all, and hand each to one
 * private action through `forEachMotion`. `advance` does the same with `step`, which moves the
 * playing runs on and lets `pose` write the blended value.
 */
#include "kits/tweens/TweenAnimation.h"

#include "engine/anim/AnimationList.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

namespace kits {

REGISTER(TweenMotion) {
    FIELDS(id, target, property, from, to, relative, punch, seconds, delay, ease, loops, yoyo);
    FIELDS(playOnEnable, realTime, onComplete);
}
REGISTER(TweenAnimation) {
    FIELDS(motions);
    METHODS(play, pause, restart, playById, pauseById, restartById);
}

namespace {

constexpr float kPunchSwings = 3;
/// Makes the first swing reach about as far as it was told to.
constexpr float kPunchReach = 1.4F;

// Is 0 at both ends and swings to either side between them. The first peak is near t = 1/6, where
// the sine is 1 and 1.4 * (5/6)^2 gives about 0.97.
float punched(float t) {
    return kPunchReach * std::sin(kPi * kPunchSwings * t) * (1 - t) * (1 - t);
}

}  // namespace

template <class Function>
void TweenAnimation::forEachMotion(const std::string* id, Function function) {
    // Every action comes through here, so a run exists for each motion before it is used, and new
    // ones start out fresh.
    runs_.resize(motions.size());
    for (std::size_t i = 0; i < motions.size(); ++i) {
        if (!id || motions[i].id == *id) std::invoke(function, this, motions[i], runs_[i]);
    }
}

void TweenAnimation::play() {
    forEachMotion(nullptr, &TweenAnimation::resume);
}

void TweenAnimation::pause() {
    forEachMotion(nullptr, &TweenAnimation::hold);
}

void TweenAnimation::restart() {
    forEachMotion(nullptr, &TweenAnimation::begin);
}

void TweenAnimation::playById(std::string id) {
    forEachMotion(&id, &TweenAnimation::resume);
}

void TweenAnimation::pauseById(std::string id) {
    forEachMotion(&id, &TweenAnimation::hold);
}

void TweenAnimation::restartById(std::string id) {
    forEachMotion(&id, &TweenAnimation::begin);
}

bool TweenAnimation::isPlaying() const {
    return std::ranges::find(runs_, State::Playing, &Run::state) != runs_.end();
}

void TweenAnimation::advance() {
    forEachMotion(nullptr, &TweenAnimation::step);
}

void TweenAnimation::checkData() const {
    for (const TweenMotion& motion : motions) {
        // `step` divides by the seconds, so 0 must not get that far. A negative loop count passes
        // and means no end.
        if (motion.seconds <= 0 || motion.loops == 0) throw DataError("a motion needs seconds and at least one loop");
        AnimatedProperty::check(motion.target ? *motion.target : object(), motion.property);
    }
}

void TweenAnimation::onEnable() {
    AnimationList<TweenAnimation>::enter(*this);
    // All take their resting values before any moves, since two of them may share a property.
    for (const auto action : {&TweenAnimation::bind, &TweenAnimation::begin}) {
        forEachMotion(nullptr, [&](TweenAnimation*, const TweenMotion& motion, Run& run) {
            if (motion.playOnEnable) (this->*action)(motion, run);
        });
    }
}

// The runs keep their state, so a playing motion without `playOnEnable` goes on from the same
// point once the animation is enabled again.
void TweenAnimation::onDisable() {
    AnimationList<TweenAnimation>::leave(*this);
}

void TweenAnimation::bind(const TweenMotion& motion, Run& run) {
    // The resting value is read only once. A restart halfway would otherwise take the half-moved
    // value for an end, and relative motions would creep further each time.
    if (run.property) return;
    run.property = AnimatedProperty(motion.target ? *motion.target : object(), motion.property);
    run.rest = run.property.get();
}

// A motion that is done stays done here; only `begin` plays it again.
void TweenAnimation::resume(const TweenMotion& motion, Run& run) {
    if (run.state == State::Fresh) begin(motion, run);
    if (run.state == State::Paused) run.state = State::Playing;
}

void TweenAnimation::begin(const TweenMotion& motion, Run& run) {
    bind(motion, run);
    run.state = State::Playing;
    // The delay is counted as negative time: a delay of 2 starts at -2, and `step` leaves the
    // property alone until 0.
    run.elapsed = -motion.delay;
    // One that is waiting to come in from somewhere must not be seen at its end meanwhile.
    if (motion.from || motion.delay <= 0) pose(motion, run, 0);
}

void TweenAnimation::hold(const TweenMotion&, Run& run) {
    if (run.state == State::Playing) run.state = State::Paused;
}

void TweenAnimation::step(const TweenMotion& motion, Run& run) {
    if (run.state != State::Playing) return;
    run.elapsed += motion.realTime ? realDeltaTime() : deltaTime();
    if (run.elapsed < 0) return;

    const double loops = run.elapsed / motion.seconds;
    const bool isOver = motion.loops > 0 && loops >= motion.loops;
    // With 2 seconds and 3 loops, 5 seconds elapsed make 2.5 loops: loop 2 at progress 0.5. From 6
    // seconds on, the last loop is held at its end, which under `yoyo` with an even count is back
    // at the start.
    const int loop = isOver ? motion.loops - 1 : static_cast<int>(loops);
    const float progress = isOver ? 1 : static_cast<float>(loops - loop);
    pose(motion, run, motion.yoyo && loop % 2 == 1 ? 1 - progress : progress);
    if (!isOver) return;
    // Set before the event, so that a handler can restart this motion without having its new state
    // overwritten.
    run.state = State::Done;
    motion.onComplete.raise();
}

void TweenAnimation::pose(const TweenMotion& motion, const Run& run, float progress) {
    const auto end = [&](const std::optional<AnimatedValue>& given) {
        // With a resting value of 5, a given 3 means 8 when relative and 3 when not. An end left
        // out is 5 either way.
        return given ? given->numbers + (motion.relative ? run.rest : Vec4(0)) : run.rest;
    };
    const float share = motion.punch ? punched(progress) : eased(motion.ease, progress);
    // A punch has negative shares too, which carry the value past `from` on the side away from
    // `to`.
    run.property.set(glm::mix(end(motion.from), end(motion.to), share));
}

}  // namespace kits
