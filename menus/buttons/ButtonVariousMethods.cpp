/*
 * Stores the menu's choice of player count or game mode and then opens the page named by the
 * caller. The public actions are thin wrappers around two helpers, which ask the gate before they
 * touch anything, so a refused click leaves the selection as it was. A second component switches a
 * label between two font sizes.
 */
#include "menus/buttons/ButtonVariousMethods.h"

#include "core/idioms/Gate.h"
#include "core/modes/GameModeGlobal.h"
#include "core/records/DataRef.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/graphics/Text.h"
#include "menus/pages/Pages.h"
#include "menus/pause/Quit_IGAssistant.h"

namespace QX::Generics {

namespace {

constexpr float kLargeFont = 20;
constexpr float kSmallFont = 14;

void choosePlayers(int count, int page) {
    if (!isGateOpen()) return;
    // The count is stored before the names are generated and the page opens, so that both find the
    // new value.
    menuSelection().HowManyPlayer = count;
    GameModeGlobal::instance->GenerateNameList();
    openPage(page);
}

void chooseMode(int mode, int page) {
    if (!isGateOpen()) return;
    // The mode is likewise set before the page opens, because a page may fit itself to it. The
    // name list is not generated again here.
    menuSelection().currentGameMode = mode;
    openPage(page);
}

}  // namespace

REGISTER(ButtonVariousMethods) {
    METHODS(SetToSoloAndOpenPage, SetToVersusAndOpenPage, SetToArcadeAndOpenPage, SetToTimeTrialAndOpenPage,
            SetToChampionshipAndOpenPage, OpenQuitIGPage, DeletePlayerPrefs, Test);
    MARK_ARGUMENTS(kPageNumber, SetToSoloAndOpenPage, SetToVersusAndOpenPage, SetToArcadeAndOpenPage,
                   SetToTimeTrialAndOpenPage, SetToChampionshipAndOpenPage);
}

REGISTER(ButtonFxManager) {
    METHODS(TypoSize0, TypoSize1);
}

void ButtonVariousMethods::SetToSoloAndOpenPage(int PageNumber) {
    choosePlayers(1, PageNumber);
}

void ButtonVariousMethods::SetToVersusAndOpenPage(int PageNumber) {
    choosePlayers(2, PageNumber);
}

void ButtonVariousMethods::SetToArcadeAndOpenPage(int PageNumber) {
    chooseMode(GameMode::kArcade, PageNumber);
}

void ButtonVariousMethods::SetToTimeTrialAndOpenPage(int PageNumber) {
    chooseMode(GameMode::kTimeTrial, PageNumber);
}

void ButtonVariousMethods::SetToChampionshipAndOpenPage(int PageNumber) {
    chooseMode(GameMode::kChampionship, PageNumber);
}

void ButtonVariousMethods::OpenQuitIGPage() {
    // The gate is not asked here; the call goes straight to the assistant, which must exist.
    Quit_IGAssistant::instance->OpenQuitIGPage();
}

void ButtonVariousMethods::DeletePlayerPrefs(const std::string& name) {
    // Erases the one entry with this key and leaves the rest of the store alone. It does not ask
    // the gate.
    prefs().erase(name);
}

void ButtonVariousMethods::Test() {
    if (isGateOpen()) logInfo("Start Race Arcade | Time Trial");
}

void ButtonFxManager::TypoSize0(bool b_Enable) {
    // False does not restore the earlier size: a label set to 20 stays so until `TypoSize1(true)`
    // makes it 14. The first child must carry a `Text`.
    if (b_Enable) object().child(0).get<Text>()->fontSize = kLargeFont;
}

void ButtonFxManager::TypoSize1(bool b_Enable) {
    if (b_Enable) object().child(0).get<Text>()->fontSize = kSmallFont;
}

}  // namespace QX::Generics
