#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The ears, usually on a camera. With several, as on a split screen, a sound is heard by the nearest.
class AudioListener : public Component {
public:
    /// On everything that is heard, 0..1. It lasts across scenes, as does the pause.
    static float volume();
    static void setVolume(float volume);
    /// Holds every source but those that ignore it.
    static bool isPaused();
    static void setPaused(bool paused);

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
