/*
 * Turns requests for sound into work for audio sources and mixer groups. Interface clips are
 * looked up by their enum value and played as one-shots, while a volume setting is converted to
 * decibels and written to a named mixer parameter. Music is handled apart from that: its fades
 * move the volume of the sources, so they and the player's setting do not overwrite each other.
 * The stored settings reach the mixer shortly after the first run, and the free function
 * playUiSound does nothing while there is no Instance.
 */
#include "career/sound/SoundsManager.h"

#include "career/prefs/PlayerPrefHandler.h"
#include "core/idioms/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ArgumentList.h"
#include "kits/tweens/Tweens.h"

namespace {

// Shared by ChangeSFXVolume, DisableVehicleSounds and EnableVehicleSounds, which must all write
// the same mixer parameter.
constexpr std::string_view kVehicleVolume = "volume_RCC";
constexpr float kStartDelay = 0.6F;
constexpr float kQuietVolume = 0.15F;
constexpr float kQuietFadeSeconds = 4;

}  // namespace

REGISTER_ENUM(SoundClip, BackButton, NextVehicle, ModeSelection, menuGeneric, GameplayGeneric, settingClick, UIPopup1,
              UIPopup2, checkpoint, errorSound, LoseSound, WinSound, WinPopupSound, PurchaseSound);

REGISTER(SoundsManager::AudioClipData) {
    FIELDS(soundClip, audioClip);
}

REGISTER(SoundsManager) {
    FIELDS(audioClipData, MasterMixer, maxVolumeUiSfxAudioMixer, maxVolumeSfx3DAudioMixer, maxVolumeRccAudioMixer,
           maxVolumeMenuMusicAudioMixer, maxVolumeGameplayMusicAudioMixer, uiSfxAudioSource, menuAudioSource,
           vehicleSelectionAudioSource, gameplayAudioSource, maxMenuMusicVolume, menuMusicfadeInTime,
           menuMusicfadeOutTime, maxvehicleSelectionMusicVolume, vehicleSelectionMusicfadeInTime,
           vehicleSelectionMusicfadeOutTime, maxGameplayMusicVolume, gameplayMusicfadeInTime, gameplayMusicfadeOutTime);
    METHODS(PlayUISFXAudioClip, ChangeSFXVolume, ChangeMusicVolume, DisableVehicleSounds, EnableVehicleSounds,
            ChangeGameplayAudioClip, PlayMainMenuMusic, StopMainMenuMusic, PlayManuMusicFromGameplay,
            PlayManuMusicFromVehicleSelection, PlayVehicleSelectionMusic, StopVehicleSelectionMusic,
            PlayVehicleSelectionMusicFromMenu, PlayVehicleSelectionMusicFromGameplay, PlayGameplayMusic,
            StopGameplayMusic, PlayGameplayMusicFromVehicleSelection, PlayGameplayMusicFromMenu,
            DecreaseVehicleSelectionSound);
    // These two take several arguments; the methods listed above take one at most.
    METHODS_WITH_LIST(FadeInMusic, FadeOutMusic);
}

void playUiSound(SoundClip clip) {
    if (SoundsManager::Instance) SoundsManager::Instance->PlayUISFXAudioClip(clip);
}

// clipOf uses the enum value as an index, so entry i has to carry the value i. A list that ends
// early passes this check.
void SoundsManager::checkData() const {
    for (int i = 0; i < countOf(audioClipData); ++i) {
        if (static_cast<int>(audioClipData[i].soundClip) != i) throw DataError("audioClipData is out of order");
    }
}

void SoundsManager::onCreate() {
    keepAcrossScenes(Instance, *this);
}

void SoundsManager::onFirstRun() {
    startRoutine(applyStoredVolumes());
}

// Waits 0.6 seconds of real time before the stored volumes replace the levels that the mixer
// starts with.
Routine SoundsManager::applyStoredVolumes() {
    co_await realSeconds(kStartDelay);
    ChangeSFXVolume(playerPrefs().sfxVolume);
    ChangeMusicVolume(playerPrefs().musicVolume);
}

// Gives null for a value past the end of the list: with 11 entries, WinSound, whose value is 11,
// has no clip.
Asset<AudioClip> SoundsManager::clipOf(SoundClip clip) const {
    const int index = static_cast<int>(clip);
    return hasIndex(audioClipData, index) ? audioClipData[index].audioClip : nullptr;
}

void SoundsManager::PlayUISFXAudioClip(SoundClip clip) {
    uiSfxAudioSource->playOneShot(clipOf(clip));
}

// Swaps the tune at once, without a fade. The clip comes from the same table as the interface
// sounds.
void SoundsManager::ChangeGameplayAudioClip(SoundClip clip) {
    gameplayAudioSource->stop();
    gameplayAudioSource->playClip(clipOf(clip));
}

// Rescales a slider's value so that its top lands on the group's own maximum and its bottom stays
// at silence. With kSilentDecibels at -80, a volume of -40 is a share of 0.5, and a maximum of -10
// then gives -80 + 0.5 * 70 = -45.
void SoundsManager::setGroupLevel(std::string_view parameter, float volume, float maximum) {
    const float share = (volume - kSilentDecibels) / -kSilentDecibels;
    MasterMixer->setLevel(parameter, kSilentDecibels + share * (maximum - kSilentDecibels));
}

void SoundsManager::ChangeSFXVolume(float volume) {
    setGroupLevel("volume_UISFX", volume, maxVolumeUiSfxAudioMixer);
    setGroupLevel("volume_3dSFX", volume, maxVolumeSfx3DAudioMixer);
    setGroupLevel(kVehicleVolume, volume, maxVolumeRccAudioMixer);
}

void SoundsManager::ChangeMusicVolume(float volume) {
    setGroupLevel("volume_MenuMusic", volume, maxVolumeMenuMusicAudioMixer);
    setGroupLevel("volume_GameplayMusic", volume, maxVolumeGameplayMusicAudioMixer);
}

// Lasts until the next write to this parameter, which ChangeSFXVolume makes as well.
void SoundsManager::DisableVehicleSounds() {
    MasterMixer->setLevel(kVehicleVolume, kSilentDecibels);
}

void SoundsManager::EnableVehicleSounds() {
    MasterMixer->setLevel(kVehicleVolume, playerPrefs().sfxVolume);
}

// Moves only the volume and does not start the source, so a source that is not playing stays
// unheard.
void SoundsManager::FadeInMusic(Ref<AudioSource> source, float maxVolume, float fadeInTime) {
    tweenVolume(source, maxVolume, fadeInTime);
}

void SoundsManager::FadeOutMusic(Ref<AudioSource> source, float fadeOutTime) {
    tweenVolume(source, 0, fadeOutTime);
}

void SoundsManager::PlayMainMenuMusic() {
    FadeInMusic(menuAudioSource, maxMenuMusicVolume, menuMusicfadeInTime);
}

void SoundsManager::StopMainMenuMusic() {
    FadeOutMusic(menuAudioSource, menuMusicfadeOutTime);
}

void SoundsManager::PlayVehicleSelectionMusic() {
    FadeInMusic(vehicleSelectionAudioSource, maxvehicleSelectionMusicVolume, vehicleSelectionMusicfadeInTime);
}

void SoundsManager::StopVehicleSelectionMusic() {
    FadeOutMusic(vehicleSelectionAudioSource, vehicleSelectionMusicfadeOutTime);
}

// Uses the fade-in to go down: from the default 0.5 the tune sinks to 0.15 within four seconds and
// stays audible.
void SoundsManager::DecreaseVehicleSelectionSound() {
    FadeInMusic(vehicleSelectionAudioSource, kQuietVolume, kQuietFadeSeconds);
}

void SoundsManager::PlayGameplayMusic() {
    FadeInMusic(gameplayAudioSource, maxGameplayMusicVolume, gameplayMusicfadeInTime);
}

void SoundsManager::StopGameplayMusic() {
    FadeOutMusic(gameplayAudioSource, gameplayMusicfadeOutTime);
}

// Like the other moves from one tune to another, this starts both fades together, so the tunes
// overlap. The caller has to name the tune that is playing, because the third one is left as it
// is.
void SoundsManager::PlayManuMusicFromGameplay() {
    StopGameplayMusic();
    PlayMainMenuMusic();
}

void SoundsManager::PlayManuMusicFromVehicleSelection() {
    StopVehicleSelectionMusic();
    PlayMainMenuMusic();
}

void SoundsManager::PlayVehicleSelectionMusicFromMenu() {
    StopMainMenuMusic();
    PlayVehicleSelectionMusic();
}

void SoundsManager::PlayVehicleSelectionMusicFromGameplay() {
    StopGameplayMusic();
    PlayVehicleSelectionMusic();
}

void SoundsManager::PlayGameplayMusicFromVehicleSelection() {
    StopVehicleSelectionMusic();
    PlayGameplayMusic();
}

void SoundsManager::PlayGameplayMusicFromMenu() {
    StopMainMenuMusic();
    PlayGameplayMusic();
}
