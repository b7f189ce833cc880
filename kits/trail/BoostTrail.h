#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {
class AudioSource;
}

namespace kits {
using namespace engine;

/// An aircraft's boost effect: while it is enabled, the trails and particles below its object emit.
/// Once disabled they die away rather than vanish.
class BoostTrail : public Component {
public:
    /// For whoever switches the trail to switch with it.
    Ref<AudioSource> nitroSound;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void setEmitting(bool emitting);
};

}  // namespace kits
