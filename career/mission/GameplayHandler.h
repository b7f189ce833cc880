#pragma once

#include "core/Game.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kits {
class TouchButton;
}

namespace QX::Generics {
class CurrentText;
}

/// Runs a mission: its start, the pause, the win and the loss with their panels and rewards, and the ways out.
class GameplayHandler : public Component {
public:
    static inline Ref<GameplayHandler> Instance;

    Ref<SceneObject> envirnment;
    Ref<SceneObject> LevelCompletePanel;
    Ref<SceneObject> levelFailedPanel;
    /// On the failed panel: what went wrong, and how to do better.
    Ref<QX::Generics::CurrentText> failureCauseText;
    Ref<QX::Generics::CurrentText> failureAdviceText;
    Ref<SceneObject> pausePanel;
    /// Opened from the pause panel.
    Ref<SceneObject> settingsPanel;
    Ref<SceneObject> laodingPanel;
    Ref<SceneObject> gameplayControls;
    /// By the stored layout: joystick, eight arrows, simple arrows.
    std::vector<Ref<SceneObject>> controlsTypes;
    Ref<SceneObject> gameCompleteConfitie;
    Ref<SceneObject> checkpointCollectedText;

    Ref<Text> rewardCashText;
    Ref<Text> rewardGemText;
    Ref<Text> rewardlevelText;
    Ref<Text> rewardDistanceText;
    Ref<Text> rewardSpeedText;
    std::vector<Ref<Text>> levelIndexText;
    std::vector<Ref<Text>> levelDistanceText;
    std::vector<Ref<Text>> speedText;
    std::vector<Ref<Text>> coinsText;
    std::vector<Ref<Text>> gemsText;
    Ref<Text> timmerText;
    Ref<Text> timeAddedText;

    Ref<Image> fireImage;
    Ref<TouchButton> fireButton;
    /// The seconds that the fire button takes to reload.
    float fillRate = 1;

    Ref<SceneObject> rewardCounterPanel;
    Ref<Text> rewardCounterText;
    Ref<SceneObject> rewardSkippedPanel;
    Ref<SceneObject> rewardCongratsPanel;
    int rewardTimer = 5;
    /// On the complete panel, while a video can still double the reward.
    Ref<SceneObject> doubleRewardOffer;
    std::string moreGamesUrl;

    /// Set by the first result, which stands.
    bool GameCompleted = false;
    int rewardCashAmount = 0;
    int rewardGemAmount = 0;
    int lastLevelIndex = 0;
    Ref<SceneObject> player;

    /// A result is in, or the player is leaving: nothing may change the mission any more.
    bool isOver() const { return GameCompleted || isLeaving_; }
    void LevelCompleted();
    void LevelFailed();
    /// `LevelFailed`, explained by the texts `mission.CAUSE` and `mission.CAUSEAdvice`.
    void failBecause(std::string_view cause);
    void ShowGameCompleteUI();
    void ShowGameFailedUI();
    void ShowCompletePanel(bool isRewarded);
    void PlayWinUISound();
    void PlayFailedSound();
    void UpdatePlayerActiveStatus();

    void GiveReward();
    void DoubleReward();
    void SkipRewardedInterstitial();
    void watchVideoToDoubleReward();
    void WatchAdsToGet2xRewardSucessfull();
    void WatchAdToGetCoinsRewardSucessfull();
    void WatchAdToGetGemsRewardSucessfull();
    void ShowInstitialAd();

    void PauseGame(bool status);
    void DisablePlayer(bool status);
    void EnableDisableGameControls(bool status);
    void StopVehicle();
    void EnableRccSounds();
    void EnableCheckpointCollected();
    void FireButtonPressed();
    void EnbleFireButton();

    void RestartGame();
    void NextMission();
    void GoToMainMenu();
    void MoreGames();
    void PlayClickSound();

    void UpdateCoinsText();
    void UpdateGemsText();
    void UpdateLevelIndexes();
    void UpdateSpeedText(int value);
    void UpdateDistanceText(float value);

    void onApplicationPause(bool paused) override;

protected:
    void onCreate() override;
    void onFirstRun() override;

private:
    Routine startMission();
    void showChosenControls();
    bool endMission();
    void report(std::string_view event, std::string_view value) const;
    void explainFailure() const;
    void showWinPanel(Ref<SceneObject> panel);
    void showRewardTexts(int times);
    void GiveStars();
    void LevelStatusUpdating();
    Routine countDownToReward();
    Routine showRectangleSoon();
    Routine showInterstitialSoon();
    void LoadGameplayScene();
    void leaveFor(int buildIndex);
    Routine loadBehindPanel(int buildIndex);

    bool isLeaving_ = false;
    RoutineHandle interstitialWait_;
    std::string failureCause_;
};
