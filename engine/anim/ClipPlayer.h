#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// What animators and timelines share: plays one clip at a time, after each frame's routines, while it is live.
/// An event finds everything posed at its own time, and may stop, restart or hold the player right there.
class ClipPlayer : public Component {
public:
    /// 0 holds it still.
    float speed = 1;
    /// Runs on while the time scale is 0.
    bool realTime = false;
    /// Raised when a clip that does not loop has played through.
    SceneEvent<> ended;

    bool isPlaying() const { return clip_ != nullptr; }
    /// Seconds into the clip.
    float time() const { return time_; }
    void setSpeed(float value) { speed = value; }
    /// Leaves everything where it is.
    void stop();
    void advance();

protected:
    void start(AnimationClip& clip);
    virtual void pose(AnimationClip& clip, float time);
    void onEnable() override;
    void onDisable() override;

private:
    bool playTo(float time);
    bool raiseNextEvent();
    bool moveTo(float time);

    AnimationClip* clip_ = nullptr;
    float duration_ = 0;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    int run_ = 0;
};

}  // namespace engine
