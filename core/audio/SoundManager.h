#pragma once

#include "core/idioms/BoolStep.h"

namespace engine {
class AudioMixer;
}

namespace QX::Generics {

/// The volume of each main mixer group, as a slider position that is saved between runs.
class SoundManager : public Component {
public:
    struct AudioGroupParams {
        std::string exposedParameterName;
        float volume = 0;  // 0..1
    };

    static inline Ref<SoundManager> instance;

    Asset<AudioMixer> _AudioMixer;
    std::string SaveName = "AM";
    std::string sMasterGrp = "Master";
    /// One for each group under `sMasterGrp`, in the mixer's order.
    std::vector<AudioGroupParams> listAudioGroupParams;
    Curve animCurves = Curve::linear();
    float minVol = 80;  // the span, in decibels
    float maxVol = 0;

    bool B_LoadGroupVolumes();
    bool Bool_SaveMixerValues();
    void UpdateAudioMixerGroups(int sliderID, float newVolume);
    /// The decibels of a slider position.
    float returnVolume(float newVolume) const;
    float GetLevel(const std::string& name) const;
    float GetLevelWithSliderID(int sliderID) const;
    void checkData() const override;

private:
    void onCreate() override;
    Routine load();
    bool readVolumes(const std::string& text);

    StepCounter loadInProgress;
};

}  // namespace QX::Generics
