#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/reflect/Call.h"
#include "engine/scene/Component.h"
#include "kits/tweens/Tweens.h"

namespace kits {

/// One motion of a `TweenAnimation`.
struct TweenMotion {
    std::string id;
    /// The animation's own object when it is left out.
    Ref<SceneObject> target;
    Animated property = Animated::position;
    /// An end that is left out is the value that the property had when the motion first played.
    std::optional<AnimatedValue> from;
    std::optional<AnimatedValue> to;
    /// The ends are added to that value.
    bool relative = false;
    /// Swings towards `to` and dies away back at `from`.
    bool punch = false;
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::out;
    /// -1 for ever.
    int loops = 1;
    /// Every second loop runs backwards.
    bool yoyo = false;
    /// Starts afresh whenever the animation is enabled.
    bool playOnEnable = true;
    bool realTime = false;
    SceneEvent<> onComplete;
};

/// Motions that scene data sets up, and that code and calls play together or by id. They run while it is live.
class TweenAnimation : public Component {
public:
    std::vector<TweenMotion> motions;

    /// Goes on after a pause, and starts the motions that have never played.
    void play();
    void pause();
    void restart();
    void playById(std::string id);
    void pauseById(std::string id);
    void restartById(std::string id);
    bool isPlaying() const;

    void advance();
    void checkData() const override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    enum class State { Fresh, Playing, Paused, Done };
    struct Run {
        State state = State::Fresh;
        double elapsed = 0;
        AnimatedProperty property;
        Vec4 rest;
    };

    template <class Function>
    void forEachMotion(const std::string* id, Function function);
    void bind(const TweenMotion& motion, Run& run);
    void resume(const TweenMotion& motion, Run& run);
    void begin(const TweenMotion& motion, Run& run);
    void hold(const TweenMotion& motion, Run& run);
    void step(const TweenMotion& motion, Run& run);
    static void pose(const TweenMotion& motion, const Run& run, float progress);

    std::vector<Run> runs_;
};

}  // namespace kits
