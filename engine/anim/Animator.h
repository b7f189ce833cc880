#pragma once

#include <map>
#include <string>

#include "engine/anim/ClipPlayer.h"

namespace engine {

/// Plays named clips on its object and on others.
class Animator : public ClipPlayer {
public:
    std::map<std::string, AnimationClip> clips;
    /// The clip that starts whenever the animator is enabled, if any.
    std::string playOnEnable;

    /// From its beginning. A layer in front of the name, as in "Base Layer.Open", is ignored.
    void play(std::string name);
    void checkData() const override;

protected:
    void onEnable() override;
};

}  // namespace engine
