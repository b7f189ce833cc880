#pragma once

#include "core/Game.h"

template <class T>
class Pref;

namespace engine {
class Text;
}

enum class PanelInfo {
    menuPanel,
    modeSelectionPanel,
    levelSelectionPanel,
    garagePanel,
    settingPanel,
    exitPanel,
    loadingPanel,
    dailyReward
};

/// The career's main menu: shows one panel at a time, with its sounds and advertisements, and the player's money.
class MainMenuManager : public Component {
public:
    struct PanelData {
        PanelInfo panelName = PanelInfo::menuPanel;
        Ref<SceneObject> panelObject;
    };

    static inline Ref<MainMenuManager> Instance;

    Ref<SceneObject> envirnment;
    /// In the order of `PanelInfo`.
    std::vector<PanelData> panelsData;
    PanelInfo panelIndex = PanelInfo::menuPanel;
    PanelInfo lastPanel = PanelInfo::menuPanel;
    std::vector<Ref<Text>> cashText;
    std::vector<Ref<Text>> gemText;
    Ref<SceneObject> purchaseSuccessfullPanel;
    Ref<SceneObject> UpdatePanel;
    int currentVersion = 0;
    std::string storePage;
    std::string moreGamesPage;

    void EnablePanel(PanelInfo panelInfo);
    /// The history is one step deep: a second call returns to the panel that the first one left.
    void BackButton();
    void EnableMenuPanel();
    void EnableModePanel();
    void EnableGaragePanel();
    void EnableSettings();
    void EnableExitPanel();
    void EnableDailyReward();
    /// On to the modes, or back to the levels when those sent the player here.
    void continueFromGarage();
    void openRaceClub();

    void RateUs();
    void MoreGames();
    void QuitGame();
    void UpdateCashText();
    void LevelModified();

    void PlayPopupSound();
    void PlayBackExitClickSound();
    void PlayMenuGenericClickSound();
    void ShowAdOnSaveSettings();
    void ShowAdOnDailyReward();
    void WatchAdToGetCoinsRewardSucessfull();
    void WatchAdToGetGemsRewardSucessfull();

    void checkData() const override;

private:
    void onCreate() override { Instance = this; }
    void onFirstRun() override;
    void checkForUpdate();
    Routine showUpdateAfterReward();
    void grantVideoBonus(Pref<int>& balance);
    Ref<SceneObject> panel(PanelInfo which) const { return panelsData[static_cast<int>(which)].panelObject; }
};
