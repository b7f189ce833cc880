/*
 * Runs tweens that belong to an owner, each of which either calls a function with its progress or
 * moves a float in place. The free functions add entries to one service, which steps them in the
 * animation phase and then drops those that ended, were stopped or lost their owner.
 */
#include "kits/tweens/Tweens.h"

#include <list>

#include "engine/anim/AnimationList.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Clock.h"
#include "engine/ui/graphics/Image.h"
#include "kits/tweens/TweenAnimation.h"

namespace kits {

namespace {

struct RunningTween {
    Ref<const Tracked> owner;
    float seconds = 0;
    TweenOptions options;
    /// It either calls `step`, or moves `value`.
    std::function<void(float)> step;
    float* value = nullptr;
    float to = 0;
    std::optional<float> from;
    /// Tells whether something else has set the value since.
    std::optional<float> written;
    std::uint64_t id = 0;
    float elapsed = 0;
    bool stopped = false;

    // `value` may point into the owner, so it must not be touched once the owner is going away.
    bool isRunning() const { return !stopped && owner && !owner->isDoomed(); }

    void advance() {
        elapsed += options.realTime ? realDeltaTime() : deltaTime();
        if (elapsed < options.delay) return;
        // A tween of 0 seconds is at its last step at once, so the division below never sees a 0.
        const bool isLast = elapsed - options.delay >= seconds;
        apply(isLast ? 1 : eased(options.ease, (elapsed - options.delay) / seconds));
        // The step just applied may have stopped this tween or doomed its owner, and then
        // completion is not reported.
        if (!isLast || !isRunning()) return;
        // Marked first, so that a callback which tweens the same value starts a new entry instead
        // of finding this one.
        stopped = true;
        if (options.onComplete) options.onComplete();
    }

    void apply(float progress) {
        if (!value) return step(progress);
        // The start is read at the first step after the delay, not when the tween was asked for.
        if (!from) from = *value;
        written = *value = glm::mix(*from, to, progress);
    }
};

class Tweener : public Service {
public:
    Tweener() { world().on(Phase::Animation).subscribe(*this, &Tweener::advance); }

    void start(RunningTween tween) {
        tween.id = ++lastId_;
        tweens_.push_back(std::move(tween));
    }

    // Values are matched by address. At most one tween runs for each, since `tweenValue` stops the
    // old one before it starts another.
    RunningTween* moving(const float& value) {
        const auto found = std::ranges::find_if(
            tweens_, [&value](const RunningTween& tween) { return tween.isRunning() && tween.value == &value; });
        return found != tweens_.end() ? &*found : nullptr;
    }

    void stopAll() {
        // Entries are only marked, because this may be called from a step while `advance` walks
        // the list.
        for (RunningTween& tween : tweens_) tween.stopped = true;
    }

private:
    /// A tween that another one starts waits for the next frame.
    void advance() {
        // Ids only rise, so entries added during the walk are told apart by an id above this one.
        const std::uint64_t newest = lastId_;
        for (RunningTween& tween : tweens_) {
            if (tween.id <= newest && tween.isRunning()) tween.advance();
        }
        tweens_.remove_if([](const RunningTween& tween) { return !tween.isRunning(); });
    }

    /// A list, since it grows while one of its entries is being called.
    std::list<RunningTween> tweens_;
    std::uint64_t lastId_ = 0;
};

Tweener& tweener() {
    return service<Tweener>();
}

}  // namespace

void tween(const Tracked& owner, float seconds, std::function<void(float)> step, TweenOptions options) {
    tweener().start({.owner = owner, .seconds = seconds, .options = std::move(options), .step = std::move(step)});
}

void tweenValue(const Tracked& owner, float& value, float to, float seconds, TweenOptions options) {
    if (RunningTween* running = tweener().moving(value)) {
        // If other code has set the value since the last step, say back to 0 during a fade to 1,
        // the tween is replaced and starts from there. Before the first step nothing is written
        // yet, and that test passes.
        if (running->to == to && running->seconds == seconds && running->written.value_or(value) == value) {
            // Time already elapsed is kept, and the new delay and ease are applied to it.
            running->options = std::move(options);
            return;
        }
        running->stopped = true;
    }
    tweener().start({.owner = owner, .seconds = seconds, .options = std::move(options), .value = &value, .to = to});
}

void tweenVolume(Ref<AudioSource> source, float to, float seconds, TweenOptions options) {
    if (source) tweenValue(*source, source->volume, to, seconds, std::move(options));
}

void tweenFill(Ref<Image> image, float to, float seconds, TweenOptions options) {
    if (image) tweenValue(*image, image->fillAmount, to, seconds, std::move(options));
}

void stopAllTweens() {
    tweener().stopAll();
    for (const Ref<TweenAnimation>& animation : AnimationList<TweenAnimation>::all()) {
        if (animation) animation->pause();
    }
}

}  // namespace kits
