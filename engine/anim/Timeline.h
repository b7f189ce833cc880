#pragma once

#include <optional>

#include "engine/anim/ClipPlayer.h"

namespace engine {

/// A cutscene: plays from its beginning whenever its object is switched on.
class Timeline : public ClipPlayer {
public:
    /// An object that is active for a stretch of the timeline, and inactive outside its stretches.
    struct Activation {
        Ref<SceneObject> target;
        float from = 0;
        /// Left out, the object stays active after the end.
        std::optional<float> to;
    };

    /// In seconds; up to the last key, event or activation when it is left out.
    float length = 0;
    std::vector<Activation> activations;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    void play();
    void checkData() const override;

protected:
    void onEnable() override;
    void pose(AnimationClip& clip, float time) override;

private:
    bool isActiveAt(const SceneObject& target, float time) const;

    AnimationClip clip_;
};

}  // namespace engine
