#pragma once

#include "core/Game.h"

namespace engine {
class Slider;
class Text;
class Toggle;
}  // namespace engine

/// The career's settings screen: two volumes, the picture's quality and the touch layout. Each change is stored at
/// once.
class SettingsHandler : public Component {
public:
    /// Decibels, -80 to 0.
    Ref<Slider> sfxSlider;
    Ref<Slider> musicSlider;
    Ref<Text> qualityText;
    Ref<Toggle> joystickToggle;
    Ref<Toggle> arrows8Toggle;
    Ref<Toggle> arrowsSimpleToggle;
    int qualityLevel = 0;
    /// Keeps the screen quiet while it sets itself up.
    bool delaySoundPlay = true;

    void SetSoundVolume();
    void SetMusicVolume();
    void SetPlayerControls(int controlsType);
    void SetGraphicsQuality(int index);
    void UpdateQualitySettingsUI();
    /// Steps by `value` through the levels, as on a wheel.
    void ChangeQualitySettings(int value);
    void SetQualitySettings(int index);
    void Save();
    void AssignChanges();
    void SetControlButtonsOrientation(int lefthanded);
    void DisableDelaySounds() { delaySoundPlay = false; }

protected:
    void onCreate() override;
    void onFirstRun() override;

private:
    void setUpToggles();
    void showStoredVolumes();
    void click() const;
};
