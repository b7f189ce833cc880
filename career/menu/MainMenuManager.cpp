/*
 * Switches between the menu's panels and keeps the player's money on display. EnablePanel does the
 * switching and remembers the panel it left for BackButton and continueFromGarage; the methods for
 * single panels add sounds, anti-aliasing, advertisements and analytics around it. The first run
 * also opens the garage if that was asked for, and looks for a newer version. Balances live in the
 * stored preferences, so UpdateCashText has to run after a change to bring the texts up to date.
 */
#include "career/menu/MainMenuManager.h"

#include "career/menu/ModeLevelManager.h"
#include "career/mission/CareerNumbers.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/sound/SoundsManager.h"
#include "core/startup/LoadScene.h"
#include "engine/platform/Device.h"
#include "engine/render/Quality.h"
#include "engine/ui/graphics/Text.h"
#include "services/ads/DLW_AdsManager.h"
#include "services/analytics/FirebaseAnalytics.h"

REGISTER_ENUM(PanelInfo, menuPanel, modeSelectionPanel, levelSelectionPanel, garagePanel, settingPanel, exitPanel,
              loadingPanel, dailyReward);

REGISTER(MainMenuManager::PanelData) {
    FIELDS(panelName, panelObject);
}

REGISTER(MainMenuManager) {
    FIELDS(envirnment, panelsData, cashText, gemText, purchaseSuccessfullPanel, UpdatePanel, currentVersion, storePage,
           moreGamesPage);
    METHODS(EnablePanel, BackButton, EnableMenuPanel, EnableModePanel, EnableGaragePanel, EnableSettings,
            EnableExitPanel, EnableDailyReward, continueFromGarage, openRaceClub, RateUs, MoreGames, QuitGame,
            UpdateCashText, LevelModified, PlayPopupSound, PlayBackExitClickSound, PlayMenuGenericClickSound,
            ShowAdOnSaveSettings, ShowAdOnDailyReward, WatchAdToGetCoinsRewardSucessfull,
            WatchAdToGetGemsRewardSucessfull);
}

namespace {

// Taken from the last value of PanelInfo, 7 + 1 = 8, so a new panel added after dailyReward must
// replace it here.
constexpr int kPanelCount = static_cast<int>(PanelInfo::dailyReward) + 1;
constexpr int kGarageSamples = 2;

}  // namespace

void MainMenuManager::checkData() const {
    for (int i = 0; i < kPanelCount; ++i) {
        // panel() uses the enum value as an index without a check, so entry i has to be the panel
        // with value i. Entries beyond kPanelCount are not looked at.
        if (!hasIndex(panelsData, i) || panelsData[i].panelName != static_cast<PanelInfo>(i)) {
            throw DataError("panelsData must list every panel, in order");
        }
    }
}

void MainMenuManager::onFirstRun() {
    playerPrefs().applyQuality();
    show(envirnment, true);
    UpdateCashText();
    // GameplayHandler::GoToMainMenu sets this flag on the way out of a mission; it is cleared once
    // the menu is up.
    playerPrefs().returnFromGameplay = false;
    // The exchange clears the request while reading it, so the garage opens once and not at each
    // later start of the menu.
    if (std::exchange(playerPrefs().isOpenGarage, false)) EnableGaragePanel();
    SoundsManager::Instance->ChangeMusicVolume(playerPrefs().musicVolume);
    DLW_AdsManager::ShowBanner();
    FirebaseAnalytics::Event("mainMenu", "mainMenu", "mainmenustated");
    DLW_AdsManager::CheckNetworkConnection();
    checkForUpdate();
}

void MainMenuManager::checkForUpdate() {
    if (!remoteFlag(AD_Placeholders::CanShowUpdatePanel)) return;
    const int newest = RemoteConfigManager::Instance->GetRemoteConfigIntegerValue(AD_Placeholders::CurrentVersion);
    // Only a higher number counts: at version 12, a newest of 13 brings up the dialog and 12 does
    // not.
    if (currentVersion < newest) startRoutine(showUpdateAfterReward());
}

Routine MainMenuManager::showUpdateAfterReward() {
    // The daily reward opens on its own in the first frame: one dialog at a time.
    do co_await nextFrame();
    while (panel(PanelInfo::dailyReward)->isActive());
    show(UpdatePanel, true);
}

void MainMenuManager::EnablePanel(PanelInfo panelInfo) {
    playUiSound(SoundClip::UIPopup1);
    // Without this return, the panel would be shown and then hidden again by the lines below, and
    // lastPanel would become the current panel. The popup sound has already played by then.
    if (panelInfo == panelIndex) return;
    show(panel(panelInfo), true);
    show(panel(panelIndex), false);
    // Going from the menu to the garage leaves panelIndex at garagePanel and lastPanel at
    // menuPanel.
    lastPanel = std::exchange(panelIndex, panelInfo);
}

void MainMenuManager::BackButton() {
    PlayBackExitClickSound();
    playUiSound(SoundClip::BackButton);
    EnablePanel(lastPanel);
    UpdateCashText();
}

void MainMenuManager::EnableMenuPanel() {
    PlayBackExitClickSound();
    SoundsManager::Instance->PlayManuMusicFromVehicleSelection();
    quality().setAntiAliasing(0);
    EnablePanel(PanelInfo::menuPanel);
    // Takes away the banner that EnableExitPanel shows.
    DLW_AdsManager::HideAdaptiveBanner();
    UpdateCashText();
}

void MainMenuManager::EnableModePanel() {
    playUiSound(SoundClip::ModeSelection);
    quality().setAntiAliasing(0);
    EnablePanel(PanelInfo::modeSelectionPanel);
    DLW_AdsManager::ShowInterstitial(AD_Placeholders::OnMode, false);
    FirebaseAnalytics::Event("mode", "mode", "modestarted");
}

void MainMenuManager::EnableGaragePanel() {
    playUiSound(SoundClip::ModeSelection);
    SoundsManager::Instance->PlayVehicleSelectionMusicFromMenu();
    // Anti-aliasing is raised for the garage; EnableMenuPanel, EnableModePanel and
    // continueFromGarage set it back to 0.
    quality().setAntiAliasing(kGarageSamples);
    EnablePanel(PanelInfo::garagePanel);
    DLW_AdsManager::ShowInterstitial(AD_Placeholders::OnPlayerSelection, false);
    FirebaseAnalytics::Event("mainmenu", "mainmenu", "mainmenuended");
}

void MainMenuManager::continueFromGarage() {
    // lastPanel is still the panel that the garage was opened from. It is the level list when
    // ModeLevelManager sent the player here for a fitting aircraft; after the main menu, the way
    // leads on to the modes.
    if (lastPanel != PanelInfo::levelSelectionPanel) return EnableModePanel();
    quality().setAntiAliasing(0);
    EnablePanel(PanelInfo::levelSelectionPanel);
}

void MainMenuManager::openRaceClub() {
    playUiSound(SoundClip::ModeSelection);
    DLW_AdsManager::HideBanner();
    SoundsManager::Instance->StopVehicleSelectionMusic();
    QX::Generics::LoadScene::instance->loadNamed("RaceClub");
}

void MainMenuManager::EnableSettings() {
    PlayMenuGenericClickSound();
    EnablePanel(PanelInfo::settingPanel);
}

void MainMenuManager::EnableExitPanel() {
    PlayBackExitClickSound();
    EnablePanel(PanelInfo::exitPanel);
    DLW_AdsManager::ShowAdaptiveBanner();
}

void MainMenuManager::EnableDailyReward() {
    PlayMenuGenericClickSound();
    EnablePanel(PanelInfo::dailyReward);
}

void MainMenuManager::RateUs() {
    PlayMenuGenericClickSound();
    device().openUrl(storePage);
}

void MainMenuManager::MoreGames() {
    PlayMenuGenericClickSound();
    device().openUrl(moreGamesPage);
}

void MainMenuManager::QuitGame() {
    PlayMenuGenericClickSound();
    device().quit();
}

void MainMenuManager::UpdateCashText() {
    writeAll(cashText, std::to_string(playerPrefs().Cash));
    writeAll(gemText, std::to_string(playerPrefs().Gems));
}

void MainMenuManager::LevelModified() {
    const Ref<ModeLevelManager> levels = findComponent<ModeLevelManager>();
    // Without a ModeLevelManager there are no locks or cards to refresh.
    if (!levels) return;
    levels->DisplayModeSelectionInfo();
    levels->PopulateLevelsAgain();
}

void MainMenuManager::PlayPopupSound() {
    playUiSound(SoundClip::UIPopup2);
}

void MainMenuManager::PlayBackExitClickSound() {
    playUiSound(SoundClip::BackButton);
}

void MainMenuManager::PlayMenuGenericClickSound() {
    playUiSound(SoundClip::menuGeneric);
}

void MainMenuManager::ShowAdOnSaveSettings() {
    DLW_AdsManager::ShowInterstitial(AD_Placeholders::OnSettings, false);
}

void MainMenuManager::ShowAdOnDailyReward() {
    DLW_AdsManager::ShowInterstitial(AD_Placeholders::OnDailyReward, false);
}

void MainMenuManager::WatchAdToGetCoinsRewardSucessfull() {
    grantVideoBonus(playerPrefs().Cash);
}

void MainMenuManager::WatchAdToGetGemsRewardSucessfull() {
    grantVideoBonus(playerPrefs().Gems);
}

// Coins and gems share this path, as the balance comes in by reference. The sum must be stored
// before UpdateCashText, which reads it back from the preferences: 2500 becomes 3500, and the
// texts then show that.
void MainMenuManager::grantVideoBonus(Pref<int>& balance) {
    playUiSound(SoundClip::PurchaseSound);
    balance += kVideoBonus;
    UpdateCashText();
    show(purchaseSuccessfullPanel, true);
}
