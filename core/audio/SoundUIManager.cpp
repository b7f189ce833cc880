/*
 * Carries volumes between the audio page's sliders and the `SoundManager`, matching them by index.
 * `B_InitSliders` copies the stored positions into the sliders, `UpdateAudioValue` passes a
 * slider's value to the mixer at once, and `ExitAudioMenu` saves the result and ends the page's
 * custom part.
 */
#include "core/audio/SoundUIManager.h"

#include "core/audio/SoundManager.h"
#include "core/idioms/Gate.h"
#include "core/idioms/Singleton.h"
#include "engine/ui/controls/Slider.h"

namespace QX::Generics {

REGISTER(SoundUIManager) {
    FIELDS(slidersList);
    METHODS(B_InitSliders, ExitAudioMenu);
}

REGISTER(AudioSliderAssistant) {
    FIELDS(slider);
    METHODS(UpdateAudioValue);
}

void SoundUIManager::onCreate() {
    keepFirst(instance, *this);
}

bool SoundUIManager::B_InitSliders() {
    const auto& groups = SoundManager::instance->listAudioGroupParams;
    for (int i = 0; i < countOf(groups); ++i) {
        if (hasIndex(slidersList, i) && slidersList[i]) {
            slidersList[i]->setValue(groups[i].volume);
        } else {
            // A missing slider is only logged: the step still returns true, so a runner that waits
            // for it can go on.
            logInfo("Slider Error: The slider doesn't exist");
        }
    }
    return true;
}

void SoundUIManager::ExitAudioMenu() {
    SoundManager::instance->Bool_SaveMixerValues();
    endPageCustomPart();
}

void AudioSliderAssistant::UpdateAudioValue(int sliderID) {
    SoundManager& volumes = *SoundManager::instance;
    // A slider whose object is inactive leaves the volume alone, whatever its value.
    if (hasIndex(volumes.listAudioGroupParams, sliderID) && slider->object().isActiveInHierarchy()) {
        volumes.UpdateAudioMixerGroups(sliderID, slider->value);
    }
}

}  // namespace QX::Generics
