/*
 * Leads the player from choosing a mode to loading its mission. The chosen mode and level are kept
 * in the stored preferences and read from there when needed. ModeSeleccted opens the level panel
 * and rebuilds its cards through LevelEntry, and clicks on those arrive at SelectLevel.
 * LevelSelected then compares the aircraft with the level's demand, and either sends the player to
 * the garage or schedules LoadGameplayScene. The list of markers has to match the levels index for
 * index.
 */
#include "career/menu/ModeLevelManager.h"

#include <array>

#include "career/garage/PlaneNotice.h"
#include "career/garage/VehicleLockManager.h"
#include "career/loading/LoadingProgress.h"
#include "career/menu/LevelEntry.h"
#include "career/menu/MainMenuManager.h"
#include "career/mission/CareerNumbers.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/sound/SoundsManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Picture.h"
#include "engine/ui/graphics/Text.h"
#include "services/ads/DLW_AdsManager.h"
#include "services/analytics/FirebaseAnalytics.h"

REGISTER(ModeLevelManager::LevelData) {
    FIELDS(levelTitle, levelSprite, isLevelLocked, isLevelVahilceTypeDependent, vehicleType);
}

REGISTER(ModeLevelManager::ModeData) {
    FIELDS(isModeLocked, LockImage, NextSceneIndex, levelData, selecetedImage);
}

REGISTER(ModeLevelManager) {
    FIELDS(modeData, LevelContent, LevelPrefab, playButton, instructionPanel, noticePanel, noticeText,
           vehicleLockManager);
    METHODS(SelectMode, ModeSeleccted, SelectLevel, LevelSelected, LoadGameplayScene, EnableDisableInstructionPanel);
}

namespace {

constexpr float kLoadDelay = 0.5F;
constexpr std::array kReportedModeNames{"classicmode", "racingmode"};

bool isDemanding(int planeType) {
    return planeType == PlaneType::kPassenger || planeType == PlaneType::kFighter;
}

}  // namespace

void ModeLevelManager::checkData() const {
    const auto hasNoLevels = [](const ModeData& mode) { return mode.levelData.empty(); };
    // currentMode() falls back to mode 0 and levelToSelect() to level 0, so both must exist.
    if (modeData.empty() || std::ranges::any_of(modeData, hasNoLevels)) throw DataError("every mode needs a level");
    for (const ModeData& mode : modeData) scenes().nameAt(mode.NextSceneIndex);
}

int ModeLevelManager::currentMode() const {
    const int stored = playerPrefs().CurrentModeIndex;
    // With two modes, a stored 2 gives mode 0.
    return hasIndex(modeData, stored) ? stored : 0;
}

int ModeLevelManager::statusOf(int level) const {
    return playerPrefs().GetLevelStatusValue(currentMode(), level);
}

void ModeLevelManager::DisplayModeSelectionInfo() {
    for (int i = 0; i < countOf(modeData); ++i) {
        // A mode not marked as locked is open whatever is stored; a locked one opens when its
        // stored status is no longer 0.
        const bool isModeOpen = !modeData[i].isModeLocked || playerPrefs().GetModeStatusValue(i) != 0;
        modeData[i].LockImage->setActive(!isModeOpen);
        modeData[i].LockImage->parent()->get<Button>()->interactable = isModeOpen;
    }
}

void ModeLevelManager::SelectMode(int ModeIndex) {
    // This only stores and marks the choice. The cards are built later, in ModeSeleccted.
    playerPrefs().CurrentModeIndex = ModeIndex;
    playUiSound(SoundClip::ModeSelection);
    for (int i = 0; i < countOf(modeData); ++i) show(modeData[i].selecetedImage, i == ModeIndex);
}

void ModeLevelManager::ModeSeleccted() {
    playUiSound(SoundClip::ModeSelection);
    // The list can only be measured for scrolling once it shows.
    MainMenuManager::Instance->EnablePanel(PanelInfo::levelSelectionPanel);
    PopulateLevelsAgain();
    DLW_AdsManager::ShowInterstitial(AD_Placeholders::OnLevelSelection, false);
    const int mode = currentMode();
    FirebaseAnalytics::Event("selectedmode", "selectedmode",
                             hasIndex(kReportedModeNames, mode) ? kReportedModeNames[mode] : "");
}

void ModeLevelManager::PopulateLevelsAgain() {
    for (SceneObject* entry : LevelContent->children()) {
        // It stays until the end of the frame, and must take no room meanwhile.
        entry->setActive(false);
        entry->destroy();
    }
    // The marker list still refers to the discarded cards until PopulateLevels clears it.
    PopulateLevels();
}

void ModeLevelManager::PopulateLevels() {
    levelSelectedGameObject.clear();
    playerPrefs().SetTotalModeLevelsValue(currentMode(), countOf(levels()));
    for (int level = 0; level < countOf(levels()); ++level) addEntry(level);
    const int level = levelToSelect();
    // The cards must be in place by now, since SelectLevel and scrollTo both use the marker list.
    // SelectLevel also stores the level, so a corrected choice replaces the one stored before.
    SelectLevel(level);
    scrollTo(level);
}

void ModeLevelManager::addEntry(int level) {
    const LevelEntry entry(instantiate(*LevelPrefab, {.parent = LevelContent}));
    entry.describe(level + 1, levels()[level]);
    // The stored status is one more than the stars: 1 is open without a star, 4 lights three, and
    // 0 gives -1, which lights none.
    entry.showProgress(isOpen(level), statusOf(level) - 1);
    // The level is captured by value, because the click comes long after this call has returned.
    entry.button().onClick.subscribe(*this, [this, level] { SelectLevel(level); });
    // Cards are added in level order, which keeps a marker's index equal to its level.
    levelSelectedGameObject.emplace_back(entry.marker());
}

int ModeLevelManager::levelToSelect() const {
    // The modes share the stored level, so it may be one that this mode lacks or has not opened yet.
    int level = playerPrefs().CurrentLevelIndex;
    if (!hasIndex(levels(), level)) return 0;
    while (level > 0 && !isOpen(level)) --level;
    // If level 5 is stored but 3 to 5 are closed, this gives 2. Level 0 is taken without looking
    // at its lock.
    return level;
}

void ModeLevelManager::scrollTo(int level) {
    const Ref<ScrollView> list = LevelContent->getInParents<ScrollView>();
    // Both sides are cast to avoid an integer division, which would give 0. Level 5 of 10 gives
    // 0.5, and the last level gives 0.9 and not 1.
    list->setHorizontalPosition(static_cast<float>(level) / static_cast<float>(levels().size()));
    // That alone leaves the last entries cut off.
    list->reveal(*levelSelectedGameObject[level]->parent());
}

void ModeLevelManager::SelectLevel(int LevelIndex) {
    playUiSound(SoundClip::ModeSelection);
    playerPrefs().CurrentLevelIndex = LevelIndex;
    for (int i = 0; i < countOf(levelSelectedGameObject); ++i) {
        levelSelectedGameObject[i]->setActive(i == LevelIndex);
        // The marker's parent is the card, so moving up from the play button leads to the selected
        // level.
        if (i == LevelIndex) playButton->up = levelSelectedGameObject[i]->parent()->get<Control>();
    }
}

int ModeLevelManager::ReturnCurrentLevelType() const {
    const int level = playerPrefs().CurrentLevelIndex;
    return hasIndex(levels(), level) ? levels()[level].requiredType() : 0;
}

void ModeLevelManager::LevelSelected() {
    // A second press during kLoadDelay would otherwise repeat the sound, the event and the
    // scheduled load.
    if (isCallPending("LoadGameplayScene")) return;
    const int type = ReturnCurrentLevelType();
    // The types must be equal, so a fighter does not pass for a passenger level. A level of type 0
    // takes whatever aircraft is chosen.
    if (isDemanding(type) && vehicleLockManager->ReturnPlaneType() != type) return sendToGarage(type);
    playUiSound(SoundClip::PurchaseSound);
    MainMenuManager::Instance->EnablePanel(PanelInfo::loadingPanel);
    // The call goes by name, so this text, the one in isCallPending and the METHODS entry must
    // change together.
    callAfter(kLoadDelay, "LoadGameplayScene");
    FirebaseAnalytics::Event("selectedlevel", "selectedlevel", std::to_string(playerPrefs().CurrentLevelIndex));
}

void ModeLevelManager::sendToGarage(int planeType) {
    // Opening the garage from the level list makes that list the last panel, which is how
    // continueFromGarage finds the way back.
    MainMenuManager::Instance->EnableGaragePanel();
    // The garage keeps an aircraft of each type at the type's own number.
    vehicleLockManager->ChangeVehicle(planeType);
    noticeText->text = planeNoticeText(planeType);
    noticePanel->setActive(true);
    showPlanePicture(*noticePanel, planeType);
}

void ModeLevelManager::LoadGameplayScene() {
    DLW_AdsManager::HideBanner();
    SoundsManager::Instance->StopVehicleSelectionMusic();
    const int briefing = modeData[currentMode()].NextSceneIndex;
    // Levels that demand a type begin with the briefing; the others skip it. With NextSceneIndex
    // at 3, these are scenes 3 and 4.
    LoadingProgress::Instance->LoadScene(isDemanding(ReturnCurrentLevelType()) ? briefing : briefing + 1);
}

void ModeLevelManager::EnableDisableInstructionPanel(bool status) {
    playUiSound(SoundClip::menuGeneric);
    show(instructionPanel, status);
}
