#pragma once

#include <optional>

#include "engine/anim/ClipPlayer.h"

namespace engine {

/// A cutscene: plays from its beginning whenever its object is switched on.
class Timeline : public ClipPlayer, public AnimationClip {
public:
    /// An object that is active for a stretch of the timeline, and inactive outside its stretches.
    struct Activation {
        Ref<SceneObject> target;
        float from = 0;
        /// Left out, the object stays active after the end.
        std::optional<float> to;
    };

    std::vector<Activation> activations;

    void play();
    float duration() const override;
    void checkData() const override;

protected:
    void onEnable() override;
    void pose(AnimationClip& clip, float time) override;

private:
    bool isActiveAt(const SceneObject& target, float time) const;
};

}  // namespace engine
