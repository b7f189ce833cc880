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

    bool isRunning() const { return !stopped && owner && !owner->isDoomed(); }

    void advance() {
        elapsed += options.realTime ? realDeltaTime() : deltaTime();
        if (elapsed < options.delay) return;
        const bool isLast = elapsed - options.delay >= seconds;
        apply(isLast ? 1 : eased(options.ease, (elapsed - options.delay) / seconds));
        if (!isLast || !isRunning()) return;
        stopped = true;
        if (options.onComplete) options.onComplete();
    }

    void apply(float progress) {
        if (!value) return step(progress);
        if (!from) from = *value;
        written = *value = glm::mix(*from, to, progress);
    }
};

class Tweener : public Service {
public:
    Tweener() { world().on(Phase::Animation).subscribe(*this, &Tweener::advance); }

    Tween start(RunningTween tween) {
        tween.id = ++lastId_;
        tweens_.push_back(std::move(tween));
        return Tween(lastId_);
    }

    template <class Test>
    RunningTween* find(Test test) {
        const auto found = std::ranges::find_if(tweens_, [&](auto& tween) { return tween.isRunning() && test(tween); });
        return found != tweens_.end() ? &*found : nullptr;
    }

    template <class Test>
    void stop(Test test) {
        for (RunningTween& tween : tweens_) tween.stopped = tween.stopped || test(tween);
    }

private:
    /// A tween that another one starts waits for the next frame.
    void advance() {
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

bool Tween::isRunning() const {
    return tweener().find([&](const RunningTween& tween) { return tween.id == id_; }) != nullptr;
}

void Tween::stop() const {
    tweener().stop([&](const RunningTween& tween) { return tween.id == id_; });
}

Tween tween(const Tracked& owner, float seconds, std::function<void(float)> step, TweenOptions options) {
    return tweener().start(
        {.owner = owner, .seconds = seconds, .options = std::move(options), .step = std::move(step)});
}

Tween tweenValue(const Tracked& owner, float& value, float to, float seconds, TweenOptions options) {
    if (RunningTween* running = tweener().find([&](const RunningTween& tween) { return tween.value == &value; })) {
        if (running->to == to && running->seconds == seconds && running->written.value_or(value) == value) {
            running->options = std::move(options);
            return Tween(running->id);
        }
        running->stopped = true;
    }
    return tweener().start(
        {.owner = owner, .seconds = seconds, .options = std::move(options), .value = &value, .to = to});
}

Tween tweenVolume(Ref<AudioSource> source, float to, float seconds, TweenOptions options) {
    return source ? tweenValue(*source, source->volume, to, seconds, std::move(options)) : Tween();
}

Tween tweenFill(Ref<Image> image, float to, float seconds, TweenOptions options) {
    return image ? tweenValue(*image, image->fillAmount, to, seconds, std::move(options)) : Tween();
}

void stopAllTweens() {
    tweener().stop([](const RunningTween&) { return true; });
    for (const Ref<TweenAnimation>& animation : AnimationList<TweenAnimation>::all()) {
        if (animation) animation->pause();
    }
}

}  // namespace kits
