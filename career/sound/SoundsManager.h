#pragma once

#include "core/Game.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

enum class SoundClip {
    BackButton,
    NextVehicle,
    ModeSelection,
    menuGeneric,
    GameplayGeneric,
    settingClick,
    UIPopup1,
    UIPopup2,
    checkpoint,
    errorSound,
    LoseSound,
    WinSound,
    WinPopupSound,
    PurchaseSound
};

/// The career's sound: interface clicks, the two volume settings, and three tunes that play throughout and fade.
class SoundsManager : public Component {
public:
    struct AudioClipData {
        SoundClip soundClip = SoundClip::BackButton;
        Asset<AudioClip> audioClip;
    };

    static inline Ref<SoundsManager> Instance;

    /// In the order of `SoundClip`.
    std::vector<AudioClipData> audioClipData;
    Asset<AudioMixer> MasterMixer;
    /// The decibels that each group reaches at the top of its slider.
    float maxVolumeUiSfxAudioMixer = 0;
    float maxVolumeSfx3DAudioMixer = 0;
    float maxVolumeRccAudioMixer = 0;
    float maxVolumeMenuMusicAudioMixer = 0;
    float maxVolumeGameplayMusicAudioMixer = 0;
    Ref<AudioSource> uiSfxAudioSource;
    Ref<AudioSource> menuAudioSource;
    Ref<AudioSource> vehicleSelectionAudioSource;
    Ref<AudioSource> gameplayAudioSource;
    float maxMenuMusicVolume = 0.5F;
    float menuMusicfadeInTime = 5;
    float menuMusicfadeOutTime = 5;
    float maxvehicleSelectionMusicVolume = 0.5F;
    float vehicleSelectionMusicfadeInTime = 5;
    float vehicleSelectionMusicfadeOutTime = 5;
    float maxGameplayMusicVolume = 0.3F;
    float gameplayMusicfadeInTime = 5;
    float gameplayMusicfadeOutTime = 5;

    void PlayUISFXAudioClip(SoundClip clip);
    /// `volume` is a slider's value in decibels, -80 to 0.
    void ChangeSFXVolume(float volume);
    void ChangeMusicVolume(float volume);
    void DisableVehicleSounds();
    void EnableVehicleSounds();
    void FadeInMusic(Ref<AudioSource> source, float maxVolume, float fadeInTime);
    void FadeOutMusic(Ref<AudioSource> source, float fadeOutTime);
    void ChangeGameplayAudioClip(SoundClip clip);

    void PlayMainMenuMusic();
    void StopMainMenuMusic();
    void PlayManuMusicFromGameplay();
    void PlayManuMusicFromVehicleSelection();
    void PlayVehicleSelectionMusic();
    void StopVehicleSelectionMusic();
    void PlayVehicleSelectionMusicFromMenu();
    void PlayVehicleSelectionMusicFromGameplay();
    void PlayGameplayMusic();
    void StopGameplayMusic();
    void PlayGameplayMusicFromVehicleSelection();
    void PlayGameplayMusicFromMenu();
    void DecreaseVehicleSelectionSound();

    void checkData() const override;

private:
    void onCreate() override;
    void onFirstRun() override;
    Routine applyStoredVolumes();
    void setGroupLevel(std::string_view parameter, float volume, float maximum);
    Asset<AudioClip> clipOf(SoundClip clip) const;
};

/// Plays an interface sound, if the game has a `SoundsManager`.
void playUiSound(SoundClip clip);
