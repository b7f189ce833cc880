/*
 * Starts a mission, pauses it and takes the player out of it. startMission sets up the texts, the
 * chosen controls and the sound, and brings a banner a little later. Pausing goes through
 * DisablePlayer, which switches the player's object and the flight sounds together. Restarting,
 * going on and returning to the menu all lead to leaveFor, which ends pending work before the next
 * scene loads. lastLevelIndex holds the level that this mission started with, apart from the
 * stored index.
 */
#include "career/mission/GameplayHandler.h"

#include "career/loading/LoadingProgress.h"
#include "career/mission/CareerNumbers.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/sound/SoundsManager.h"
#include "core/idioms/Replay.h"
#include "core/text/CurrentText.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Device.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/events/Shortcut.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/touch/TouchButton.h"
#include "kits/tweens/Tweens.h"
#include "services/ads/DLW_AdsManager.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "vehicles/base/VehicleInfo.h"

// The start, the pause and the ways out. The win and the loss are in MissionResults.cpp.

REGISTER(GameplayHandler) {
    FIELDS(envirnment, LevelCompletePanel, levelFailedPanel, pausePanel, settingsPanel, laodingPanel, gameplayControls,
           controlsTypes, gameCompleteConfitie, checkpointCollectedText, failureCauseText, failureAdviceText);
    FIELDS(rewardCashText, rewardGemText, rewardlevelText, rewardDistanceText, rewardSpeedText, levelIndexText,
           levelDistanceText, speedText, coinsText, gemsText, timmerText, timeAddedText);
    FIELDS(fireImage, fireButton, fillRate, rewardCounterPanel, rewardCounterText, rewardSkippedPanel,
           rewardCongratsPanel, rewardTimer, doubleRewardOffer, moreGamesUrl);
    METHODS(LevelCompleted, LevelFailed, ShowGameCompleteUI, ShowGameFailedUI, ShowCompletePanel, PlayWinUISound,
            PlayFailedSound, UpdatePlayerActiveStatus);
    METHODS(DoubleReward, SkipRewardedInterstitial, watchVideoToDoubleReward, WatchAdsToGet2xRewardSucessfull,
            ShowInstitialAd);
    METHODS(PauseGame, DisablePlayer, EnableDisableGameControls, StopVehicle, EnableRccSounds,
            EnableCheckpointCollected, EnbleFireButton, RestartGame, NextMission, GoToMainMenu, MoreGames,
            PlayClickSound);
}

namespace {

constexpr float kEngineSoundDelay = 1.3F;
constexpr float kBannerDelay = 2;
constexpr float kLoadDelay = 0.5F;
constexpr float kSilence = -80;

void setFlightSounds(bool audible) {
    SoundsManager& sounds = *SoundsManager::Instance;
    audible ? sounds.EnableVehicleSounds() : sounds.DisableVehicleSounds();
    // The stored volume is read at each return to flight, so a change made while paused takes
    // effect then.
    sounds.ChangeMusicVolume(audible ? playerPrefs().musicVolume.get() : kSilence);
}

}  // namespace

void GameplayHandler::onCreate() {
    Instance = this;
}

void GameplayHandler::onFirstRun() {
    startRoutine(startMission());
}

Routine GameplayHandler::startMission() {
    AudioListener::setVolume(1);
    playerPrefs().applyQuality();
    callAfter(kEngineSoundDelay, "EnableRccSounds");
    show(envirnment, true);
    // Kept so that RestartGame can put this level back and report() can name it, whatever index is
    // stored by then.
    lastLevelIndex = playerPrefs().CurrentLevelIndex;
    UpdateCoinsText();
    UpdateGemsText();
    UpdateLevelIndexes();
    showChosenControls();
    // Only the fighter keeps its fire button.
    if (playerPrefs().CurrentVehicleType != PlaneType::kFighter) fireButton->object().setActive(false);
    setFlightSounds(true);
    report("gameplaystarted", "gameplaystarted");

    // leaveFor stops this routine, so a player who leaves during the wait gets no banner.
    co_await realSeconds(kBannerDelay);
    DLW_AdsManager::ShowBanner();
}

void GameplayHandler::showChosenControls() {
    showOnly(controlsTypes, playerPrefs().controlLayout());
}

void GameplayHandler::report(std::string_view event, std::string_view value) const {
    // For gameplaystarted at index 3, the name is gameplaystarted_3 and the value
    // gameplaystarted:3. The index counts from 0, so the screen calls this level 4.
    const std::string name = fmt::format("{}_{}", event, lastLevelIndex);
    FirebaseAnalytics::Event(name, name, fmt::format("{}:{}", value, lastLevelIndex));
}

void GameplayHandler::PauseGame(bool status) {
    // Once the mission is over, neither pausing nor resuming does anything here.
    if (isOver()) return;
    PlayClickSound();
    show(pausePanel, status);
    DisablePlayer(!status);
    // The settings can be reached from the pause panel.
    showChosenControls();
}

// Back from another window, the player's hands are not on the keys yet: what the pause key would press is pressed for
// them, which is nothing before the opening ends or once a result is in.
void GameplayHandler::onApplicationPause(bool paused) {
    if (paused || (pausePanel && pausePanel->isActiveInHierarchy())) return;
    // Submitting the control takes the same path as a press by the player. When no control is
    // found for the action, nothing happens.
    if (const Ref<Control> pause = Shortcut::controlFor(Shortcut::Action::pause)) pause->submit();
}

// True shows the player and turns the flight sounds on, and false does the reverse. That is why
// PauseGame passes the opposite of its own status.
void GameplayHandler::DisablePlayer(bool status) {
    show(player, status);
    setFlightSounds(status);
}

void GameplayHandler::EnableDisableGameControls(bool status) {
    show(gameplayControls, status);
}

void GameplayHandler::StopVehicle() {
    if (!player) return;
    // Movement is barred before the speed is cleared. Neither lookup is checked, so a player needs
    // both a VehicleInfo and a RigidBody.
    player->getInChildren<QX::Generics::VehicleInfo>()->b_IsVehicleAvailableToMove = false;
    player->getInChildren<RigidBody>()->velocity = {};
}

void GameplayHandler::EnableRccSounds() {
    SoundsManager::Instance->EnableVehicleSounds();
}

void GameplayHandler::EnableCheckpointCollected() {
    replay(checkpointCollectedText);
}

void GameplayHandler::FireButtonPressed() {
    fireButton->interactable = false;
    fireImage->fillAmount = 0;
    // The refill and the call that frees the button share fillRate, so both end together. It is a
    // time: a larger value means a longer wait between shots.
    tweenFill(fireImage, 1, fillRate);
    callAfter(fillRate, "EnbleFireButton");
}

void GameplayHandler::EnbleFireButton() {
    fireButton->interactable = true;
}

void GameplayHandler::RestartGame() {
    SoundsManager::Instance->uiSfxAudioSource->stop();
    // The stored index may differ from the level just played, so it is set back first. NextMission
    // leaves it alone and plays the level stored by then.
    playerPrefs().CurrentLevelIndex = lastLevelIndex;
    LoadGameplayScene();
}

void GameplayHandler::NextMission() {
    LoadGameplayScene();
}

void GameplayHandler::GoToMainMenu() {
    SoundsManager::Instance->uiSfxAudioSource->stop();
    SoundsManager::Instance->PlayManuMusicFromGameplay();
    // MainMenuManager clears this on its first run.
    playerPrefs().returnFromGameplay = true;
    leaveFor(CareerScene::kMainMenu);
}

void GameplayHandler::LoadGameplayScene() {
    const int mode = playerPrefs().CurrentModeIndex;
    // Both modes go back to their briefing scene, from which the mission follows.
    if (mode == CareerMode::kCareer) leaveFor(CareerScene::kCareerBriefing);
    if (mode == CareerMode::kRacing) leaveFor(CareerScene::kRacingBriefing);
}

void GameplayHandler::leaveFor(int buildIndex) {
    // Nothing may follow the player out: no late result or advertisement, no slow motion, no muted engines.
    isLeaving_ = true;
    // Stopping and cancelling must come before startRoutine below, or the loading routine would be
    // ended as well.
    stopRoutines();
    cancelCalls();
    EnableDisableGameControls(false);
    // loadBehindPanel waits in game time, so a time scale of 0 left in place would hold it up for
    // good.
    setTimeScale(1);
    EnableRccSounds();
    PlayClickSound();
    DLW_AdsManager::HideBanner();
    DLW_AdsManager::HideAdaptiveBanner();
    startRoutine(loadBehindPanel(buildIndex));
}

Routine GameplayHandler::loadBehindPanel(int buildIndex) {
    show(laodingPanel, true);
    co_await seconds(kLoadDelay);
    // The loader is taken from the panel itself, so laodingPanel must carry a LoadingProgress.
    laodingPanel->get<LoadingProgress>()->LoadScene(buildIndex);
}

void GameplayHandler::MoreGames() {
    PlayClickSound();
    device().openUrl(moreGamesUrl);
}

void GameplayHandler::PlayClickSound() {
    playUiSound(SoundClip::GameplayGeneric);
}

void GameplayHandler::UpdateCoinsText() {
    writeAll(coinsText, fmt::format("${}", playerPrefs().Cash.get()));
}

void GameplayHandler::UpdateGemsText() {
    writeAll(gemsText, fmt::format("${}", playerPrefs().Gems.get()));
}

void GameplayHandler::UpdateLevelIndexes() {
    // Stored levels count from 0 and shown ones from 1, so index 0 reads 1.
    writeAll(levelIndexText, std::to_string(playerPrefs().CurrentLevelIndex + 1));
}

void GameplayHandler::UpdateSpeedText(int value) {
    // A speed of 100 reads 300 KTS.
    writeAll(speedText, fmt::format("{} KTS", value * kKnotsPerSpeed));
}

void GameplayHandler::UpdateDistanceText(float value) {
    // No precision is given, so a value such as 1.234 appears with all its digits; rounding is up
    // to the caller.
    writeAll(levelDistanceText, fmt::format("{} KM", value));
}
