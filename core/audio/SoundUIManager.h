#pragma once

#include "core/Game.h"

namespace engine {
class Slider;
}

namespace QX::Generics {

/// The audio page: sets its sliders when it opens, and saves the volumes when it closes.
class SoundUIManager : public Component {
public:
    static inline Ref<SoundUIManager> instance;

    /// In the order of the `SoundManager`'s groups.
    std::vector<Ref<Slider>> slidersList;

    bool B_InitSliders();
    void ExitAudioMenu();

private:
    void onCreate() override;
};

/// Connects one slider to a volume.
class AudioSliderAssistant : public Component {
public:
    Ref<Slider> slider;

    void UpdateAudioValue(int sliderID);
};

}  // namespace QX::Generics
