/*
 * Ties the sliders, toggles and quality label to the stored player preferences. At creation the
 * controls are filled from the stored values and then given listeners, after which a change takes
 * effect and is noted in the preferences straight away. The explicit prefs().save() is left to
 * Save and SetControlButtonsOrientation.
 */
#include "career/settings/SettingsHandler.h"

#include <array>

#include "career/prefs/PlayerPrefHandler.h"
#include "career/sound/SoundsManager.h"
#include "core/text/TextRef.h"
#include "engine/render/Quality.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"

REGISTER(SettingsHandler) {
    FIELDS(sfxSlider, musicSlider, qualityText, joystickToggle, arrows8Toggle, arrowsSimpleToggle);
    METHODS(SetSoundVolume, SetMusicVolume, SetPlayerControls, SetGraphicsQuality, UpdateQualitySettingsUI,
            ChangeQualitySettings, SetQualitySettings, Save, AssignChanges, SetControlButtonsOrientation,
            DisableDelaySounds);
}

namespace {

constexpr float kQuietSeconds = 1;
// The position in this list is the stored quality level, so the order matters: 0 is low and 2 is
// high.
constexpr std::array kQualityNames{"menu.low", "menu.medium", "menu.high"};

}  // namespace

void SettingsHandler::onCreate() {
    // Comes before the subscriptions, so filling the sliders does not run the volume setters.
    showStoredVolumes();
    sfxSlider->onValueChanged.subscribe(*this, [this](float) { SetSoundVolume(); });
    musicSlider->onValueChanged.subscribe(*this, [this](float) { SetMusicVolume(); });
    playerPrefs().applyQuality();
    // A working copy, from which ChangeQualitySettings takes its steps.
    qualityLevel = playerPrefs().qualitySettings;
    UpdateQualitySettingsUI();
    setUpToggles();
}

void SettingsHandler::onFirstRun() {
    callAfter(kQuietSeconds, "DisableDelaySounds");
}

void SettingsHandler::setUpToggles() {
    // The position of a toggle is the layout number that gets stored, so reordering them would
    // change the meaning of saved choices.
    const std::array toggles{joystickToggle, arrows8Toggle, arrowsSimpleToggle};
    for (int layout = 0; layout < countOf(toggles); ++layout) {
        toggles[layout]->setOnSilently(layout == playerPrefs().controlLayout());
        // The layout is captured by value, because the loop variable is gone by the time the
        // listener runs.
        toggles[layout]->onValueChanged.subscribe(*this, [this, layout](bool isOn) {
            // A toggle going off is ignored, or it could store the layout just left.
            if (isOn) SetPlayerControls(layout);
        });
    }
}

void SettingsHandler::showStoredVolumes() {
    sfxSlider->setValue(playerPrefs().sfxVolume);
    musicSlider->setValue(playerPrefs().musicVolume);
}

void SettingsHandler::click() const {
    // Silent while delaySoundPlay is set.
    if (!delaySoundPlay) playUiSound(SoundClip::BackButton);
}

void SettingsHandler::SetSoundVolume() {
    // Reads the slider instead of taking a value, so the method can also be called by name without
    // an argument.
    SoundsManager::Instance->ChangeSFXVolume(sfxSlider->value);
    playerPrefs().sfxVolume = sfxSlider->value;
}

void SettingsHandler::SetMusicVolume() {
    SoundsManager::Instance->ChangeMusicVolume(musicSlider->value);
    playerPrefs().musicVolume = musicSlider->value;
}

void SettingsHandler::SetPlayerControls(int controlsType) {
    click();
    playerPrefs().controlsValue = controlsType;
}

void SettingsHandler::SetGraphicsQuality(int index) {
    click();
    playerPrefs().qualitySettings = index;
    playerPrefs().applyQuality();
}

void SettingsHandler::UpdateQualitySettingsUI() {
    const int stored = playerPrefs().qualitySettings;
    // A stored level outside the three names leaves the label unchanged.
    if (hasIndex(kQualityNames, stored)) qualityText->text = QX::Generics::TextRef::named(kQualityNames[stored]).text();
}

void SettingsHandler::ChangeQualitySettings(int value) {
    playUiSound(SoundClip::BackButton);
    // Wraps round at both ends: one step back from level 0 gives the last level, and one step on
    // from the last gives 0.
    qualityLevel = wrapIndex(qualityLevel + value, Quality::kLevelCount);
    SetQualitySettings(qualityLevel);
}

void SettingsHandler::SetQualitySettings(int index) {
    // Stores the level first, because the label is read from the preferences and not from the
    // index.
    SetGraphicsQuality(index);
    UpdateQualitySettingsUI();
}

void SettingsHandler::Save() {
    click();
    // Takes the volumes from the sliders once more, so what is saved is what the screen shows.
    playerPrefs().sfxVolume = sfxSlider->value;
    playerPrefs().musicVolume = musicSlider->value;
    prefs().save();
}

void SettingsHandler::AssignChanges() {
    showStoredVolumes();
    // Unlike the volumes, the quality does not return to its stored level: level 0 is applied and
    // replaces it.
    SetQualitySettings(0);
}

// The argument has no effect; the call just saves the preferences.
void SettingsHandler::SetControlButtonsOrientation(int /*lefthanded*/) {
    prefs().save();
}
