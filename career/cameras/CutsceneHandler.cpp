/*
 * As the scene starts, the current level decides between three ways on: no intro leads straight to
 * the next scene, an intro with the right plane type plays, and one with the wrong type puts up a
 * notice instead. Scene changes all go through `load`, which raises the loading screen and hands
 * the build index to `LoadingProgress`.
 */
#include "career/cameras/CutsceneHandler.h"

#include "career/garage/PlaneNotice.h"
#include "career/loading/LoadingProgress.h"
#include "career/mission/CareerNumbers.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/sound/SoundsManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"

REGISTER(CutsceneHandler::TimelineData) {
    FIELDS(isCutscene, levelType, ObjectsToEnable);
}

REGISTER(CutsceneHandler) {
    FIELDS(timelineData, loadingScreen, noticePanel, noticeText, NextSceneIndex);
    METHODS(CheckCutscene, SkipCutScene, SkipCutsceneNow, LoadNextScene, LoadMainMenu, EnableDisableCutscene);
}

namespace {

constexpr float kLoadDelay = 0.5F;

}  // namespace

void CutsceneHandler::checkData() const {
    scenes().nameAt(NextSceneIndex);
}

void CutsceneHandler::onFirstRun() {
    CheckCutscene();
}

void CutsceneHandler::CheckCutscene() {
    missionIndex = playerPrefs().CurrentLevelIndex;
    // The range test comes first, so a level beyond the list never reaches the lookup: with three
    // entries, level 5 simply has no intro.
    isPlayCutscene = hasIndex(timelineData, missionIndex) && timelineData[missionIndex].isCutscene;
    if (!isPlayCutscene) return SkipCutsceneNow();
    const int type = timelineData[missionIndex].levelType;
    if (playerPrefs().CurrentVehicleType == type) return EnableDisableCutscene(true);
    demandPlane(type);
}

void CutsceneHandler::demandPlane(int type) {
    // The notice has pictures for two types only, so every type but the passenger plane is treated
    // as a demand for a fighter.
    const int demanded = type == PlaneType::kPassenger ? type : PlaneType::kFighter;
    playerPrefs().CurrentVehicleIndex = demanded;
    UpdateNoticePopupInfo(planeNoticeText(demanded));
    // This has to follow the call above, which hides all the pictures as it opens the panel.
    showPlanePicture(*noticePanel, demanded);
}

void CutsceneHandler::UpdateNoticePopupInfo(const std::string& text) {
    noticeText->text = text;
    noticePanel->setActive(true);
    DisableAllNoticePanelImages();
}

void CutsceneHandler::DisableAllNoticePanelImages() {
    showPlanePicture(*noticePanel, PlaneType::kAny);
}

void CutsceneHandler::EnableDisableCutscene(bool status) {
    // This also guards the index: `SkipCutsceneNow` comes here for levels without an intro, whose
    // number may lie outside the list.
    if (!isPlayCutscene) return;
    showAll(timelineData[missionIndex].ObjectsToEnable, status);
}

void CutsceneHandler::SkipCutScene() {
    playUiSound(SoundClip::menuGeneric);
    SkipCutsceneNow();
}

void CutsceneHandler::SkipCutsceneNow() {
    loadingScreen->setActive(true);
    EnableDisableCutscene(false);
    callAfter(kLoadDelay, "LoadNextScene");
}

void CutsceneHandler::LoadNextScene() {
    load(NextSceneIndex);
}

void CutsceneHandler::LoadMainMenu() {
    // Set before the load, so that the flag is already there when the menu scene starts.
    playerPrefs().isOpenGarage = true;
    load(CareerScene::kMainMenu);
}

void CutsceneHandler::load(int buildIndex) {
    loadingScreen->setActive(true);
    playUiSound(SoundClip::UIPopup1);
    LoadingProgress::Instance->LoadScene(buildIndex);
}
