#pragma once

#include "vehicles/base/VehicleComponent.h"

namespace engine {
class AudioSource;
}

namespace QX::Generics {

/// Fades a vehicle's sounds in at the start of a race, and out when the scene is left.
class VehicleInitAudio : public VehicleComponent {
public:
    Ref<SceneObject> Grp_Audio;
    /// The engine comes first.
    std::vector<Ref<AudioSource>> listAudioSources;
    std::vector<float> volumes;

    bool bInitAudioSource();
    void FadeOut();

private:
    float volumeOffset() const;
    void setVoicesApart();
    void rememberVolumes(float offset);
    Routine fadeIn();
    Routine fadeOut();
    Routine fade(float from, float to, float duration);
};

}  // namespace QX::Generics
