/*
 * Takes a mission from its result to the end of its panels. A win or a loss passes through
 * `endMission`, which lets one result in, and the matching panel follows after a delay. A win pays
 * the reward at once and opens the next level; then a countdown leads to an advertisement that can
 * pay the reward a second time, or the complete panel comes up directly. A loss pays nothing and
 * shows its cause, if one was given.
 */
#include "career/cameras/AirplaneCameraHandler.h"
#include "career/mission/CareerNumbers.h"
#include "career/mission/GameplayHandler.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/rules/StarHandler.h"
#include "career/sound/SoundsManager.h"
#include "core/text/CurrentText.h"
#include "engine/ui/graphics/Text.h"
#include "services/ads/DLW_AdsManager.h"

namespace {

constexpr float kWinPanelDelay = 2;
constexpr float kLossPanelDelay = 1;
/// From a result panel to its sound, and to the end of the flight behind it.
constexpr float kSettleDelay = 1;
constexpr float kRectangleDelay = 1;
constexpr float kInterstitialDelay = 2;
// Values of the stored level status. 0 is also what a level reads as before anything was stored
// for it.
constexpr int kLevelLocked = 0;
constexpr int kLevelOpen = 1;

}  // namespace

// Returns false when a result is already in or the player is leaving, and the caller must then do
// nothing more. Otherwise it claims the result before touching controls and panels, so `isOver`
// holds from the first of those calls on.
bool GameplayHandler::endMission() {
    if (isOver()) return false;
    GameCompleted = true;
    EnableDisableGameControls(false);
    // A missile that is already under way can decide a paused mission.
    if (pausePanel->isActive()) DisablePlayer(true);
    show(pausePanel, false);
    show(settingsPanel, false);
    return true;
}

// The two seconds before the panel leave room for the confetti and the finish camera.
// `ShowGameCompleteUI` does the paying, so nothing is credited yet.
void GameplayHandler::LevelCompleted() {
    if (!endMission()) return;
    playUiSound(SoundClip::WinSound);
    show(gameCompleteConfitie, true);
    if (AirplaneCameraHandler::Instance) AirplaneCameraHandler::Instance->EnableFinishPointTimeline();
    callAfter(kWinPanelDelay, "ShowGameCompleteUI");
    report("gameplaycareercomplete", "levelcompleted");
}

void GameplayHandler::LevelFailed() {
    if (!endMission()) return;
    playUiSound(SoundClip::LoseSound);
    callAfter(kLossPanelDelay, "ShowGameFailedUI");
    const bool isCareer = playerPrefs().CurrentModeIndex == CareerMode::kCareer;
    report(isCareer ? "gameplayfailed_carrier" : "gameplayfailed_", "levelfailed");
}

void GameplayHandler::failBecause(std::string_view cause) {
    // Kept only while the mission is open. A later cause would otherwise replace the one that the
    // failed panel, still a second away, is going to explain.
    if (!isOver()) failureCause_ = cause;
    LevelFailed();
}

// Pays the single reward before any advertisement is offered, so a skipped or unavailable one
// costs the player nothing. Later doubling adds a second payment.
void GameplayHandler::ShowGameCompleteUI() {
    callAfter(kSettleDelay, "PlayWinUISound");
    callAfter(kSettleDelay, "UpdatePlayerActiveStatus");
    GiveReward();
    showRewardTexts(1);
    // For display only, since `GiveReward` has paid the full amount. The division rounds down: 501
    // shows 250.
    rewardlevelText->text = rewardDistanceText->text = std::to_string(rewardCashAmount / 2);
    rewardSpeedText->text = std::to_string(rewardGemAmount);
    LevelStatusUpdating();
    if (DLW_AdsManager::IsRewardedInterstitialAvailable()) {
        startRoutine(countDownToReward());
    } else {
        ShowCompletePanel(false);
    }
}

void GameplayHandler::ShowGameFailedUI() {
    callAfter(kSettleDelay, "PlayFailedSound");
    callAfter(kSettleDelay, "UpdatePlayerActiveStatus");
    rewardCashText->text = rewardGemText->text = "00";
    show(levelFailedPanel, true);
    explainFailure();
    startRoutine(showRectangleSoon());
    startRoutine(showInterstitialSoon());
}

void GameplayHandler::explainFailure() const {
    using QX::Generics::TextRef;
    // A loss that came straight through `LevelFailed` has no cause, and both texts stay as they
    // are.
    if (failureCause_.empty()) return;
    failureCauseText->showText(TextRef::named(fmt::format("mission.{}", failureCause_)));
    failureAdviceText->showText(TextRef::named(fmt::format("mission.{}Advice", failureCause_)));
}

/// One at a time: an advertisement reports a moment after it closes, when the player may have moved on already.
void GameplayHandler::showWinPanel(Ref<SceneObject> panel) {
    stopRoutines();
    for (const auto& each : {rewardCounterPanel, rewardSkippedPanel, rewardCongratsPanel, LevelCompletePanel}) {
        show(each, each == panel);
    }
}

void GameplayHandler::ShowCompletePanel(bool isRewarded) {
    // Has to come before the waits below are started, because it stops the running routines and
    // would end them too.
    showWinPanel(LevelCompletePanel);
    show(doubleRewardOffer, !isRewarded && DLW_AdsManager::IsRewardedVideoAvailable());
    startRoutine(showRectangleSoon());
    // The handle lets `watchVideoToDoubleReward` cancel this wait. After a doubled reward no
    // interstitial is scheduled.
    if (!isRewarded) interstitialWait_ = startRoutine(showInterstitialSoon());
}

void GameplayHandler::PlayWinUISound() {
    playUiSound(SoundClip::WinPopupSound);
}

void GameplayHandler::PlayFailedSound() {
    playUiSound(SoundClip::UIPopup1);
}

void GameplayHandler::UpdatePlayerActiveStatus() {
    DisablePlayer(false);
    if (AirplaneCameraHandler::Instance) AirplaneCameraHandler::Instance->DisableALlFinishLineTimelines();
}

// The status is 1 plus the chances left: 2 chances give 3, which reads as open with two stars. It
// is only ever raised, so a poorer replay keeps the earlier stars.
void GameplayHandler::GiveStars() {
    const int mode = playerPrefs().CurrentModeIndex;
    const int status = kLevelOpen + StarHandler::Instance->TotalChances;
    if (playerPrefs().GetLevelStatusValue(mode, lastLevelIndex) < status) {
        playerPrefs().SetLevelStatusValue(mode, lastLevelIndex, status);
    }
}

void GameplayHandler::LevelStatusUpdating() {
    GiveStars();
    PlayerPrefHandler& stored = playerPrefs();
    const int mode = stored.CurrentModeIndex;
    // After the last level it wraps round: of ten levels, index 8 leads to 9, and 9 leads to 0.
    const int next = lastLevelIndex + 1 < stored.GetTotalModeLevelsValue(mode) ? lastLevelIndex + 1 : 0;
    stored.CurrentLevelIndex = next;
    // Only a locked level is opened. Writing 1 over a level already won would erase its stars.
    if (stored.GetLevelStatusValue(mode, next) == kLevelLocked) stored.SetLevelStatusValue(mode, next, kLevelOpen);
}

// Credits one full reward on each call. Doubling is a second call, so 500 becomes 1000 in total.
void GameplayHandler::GiveReward() {
    playerPrefs().Cash += rewardCashAmount;
    playerPrefs().Gems += rewardGemAmount;
    UpdateCoinsText();
    UpdateGemsText();
}

// Changes the texts alone; `times` has to match the number of payments made through `GiveReward`.
void GameplayHandler::showRewardTexts(int times) {
    rewardCashText->text = std::to_string(rewardCashAmount * times);
    rewardGemText->text = std::to_string(rewardGemAmount * times);
}

Routine GameplayHandler::countDownToReward() {
    show(rewardCounterPanel, true);
    // Starting from 5, this shows 5 down to 0 and waits five times, with no wait after the 0. The
    // count lives in the member and is not reset here.
    for (;; --rewardTimer) {
        rewardCounterText->text = std::to_string(rewardTimer);
        if (rewardTimer <= 0) break;
        co_await realSeconds(1);
    }
    // Asked again, since the advertisement that was there before the countdown may be gone by now.
    if (DLW_AdsManager::IsRewardedInterstitialAvailable()) {
        DLW_AdsManager::ShowRewardedInterstitial({*this, [this] { DoubleReward(); }},
                                                 {*this, [this] { SkipRewardedInterstitial(); }});
    } else {
        ShowCompletePanel(false);
    }
}

// Stopping the routines and switching panels comes first; the payment then adds to the one from
// `ShowGameCompleteUI`.
void GameplayHandler::DoubleReward() {
    showWinPanel(rewardCongratsPanel);
    GiveReward();
}

void GameplayHandler::SkipRewardedInterstitial() {
    showWinPanel(rewardSkippedPanel);
}

void GameplayHandler::watchVideoToDoubleReward() {
    PlayClickSound();
    // It would open the moment the video closes.
    interstitialWait_.stop();
    DLW_AdsManager::ShowRewardedVideo({*this, [this] { WatchAdsToGet2xRewardSucessfull(); }});
}

void GameplayHandler::WatchAdsToGet2xRewardSucessfull() {
    playUiSound(SoundClip::PurchaseSound);
    GiveReward();
    showRewardTexts(2);
    // Takes the offer away once it has paid, so the panel no longer invites a third payment.
    show(doubleRewardOffer, false);
}

void GameplayHandler::WatchAdToGetCoinsRewardSucessfull() {
    playUiSound(SoundClip::PurchaseSound);
    // A fixed bonus, independent of the mission's reward amounts.
    playerPrefs().Cash += kVideoBonus;
    UpdateCoinsText();
    UpdateGemsText();
}

void GameplayHandler::WatchAdToGetGemsRewardSucessfull() {
    playUiSound(SoundClip::PurchaseSound);
    playerPrefs().Gems += kVideoBonus;
    UpdateGemsText();
}

void GameplayHandler::ShowInstitialAd() {
    DLW_AdsManager::ShowInterstitial(AD_Placeholders::OnGamePlay, false);
}

Routine GameplayHandler::showRectangleSoon() {
    co_await realSeconds(kRectangleDelay);
    DLW_AdsManager::HideBanner();
    DLW_AdsManager::ShowAdaptiveBanner();
}

Routine GameplayHandler::showInterstitialSoon() {
    co_await realSeconds(kInterstitialDelay);
    ShowInstitialAd();
}
