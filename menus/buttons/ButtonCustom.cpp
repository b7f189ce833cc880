/*
 * Turns a click on the button into one of two events, and holds the actions that data can bind to
 * them. A click that passes the gate evaluates the condition list, then raises `OnClick` or
 * `OnClickWrong`. The page actions ask the gate again themselves, since data may call them by
 * another way than the click. Scene loading and quitting go ahead without asking it here.
 */
#include "menus/buttons/ButtonCustom.h"

#include "core/idioms/Gate.h"
#include "core/modes/GameModeGlobal.h"
#include "core/records/DataRef.h"
#include "core/records/GlobalDatas.h"
#include "core/startup/LoadScene.h"
#include "core/state/InfoPlayerQX.h"
#include "engine/platform/Device.h"
#include "engine/ui/controls/Button.h"
#include "menus/coins/InfoCoins.h"
#include "menus/pages/PageOut.h"
#include "menus/pages/Pages.h"
#include "menus/pause/DisplayPauseMenu.h"

namespace QX::Generics {

namespace {

constexpr int kPurchasePage = 4;
constexpr int kShortOfCoinsPage = 5;

/// A click that the gate would drop must not seem to be taken.
bool isHeldByTheGate() {
    // Without an `InfoPlayerQX` the button is not held back, whatever the gate says.
    return InfoPlayerQX::instance && !isGateOpen();
}

}  // namespace

REGISTER(ButtonCustom) {
    FIELDS(methodsList, OnClick, OnClickWrong);
    METHODS(OnClickQX, TestCondition_True, TestCondition_False, DisplayNewPage, GoBackToPreviousPage, CallPause,
            DisplayMonetization);
    METHODS(LoadNewScene, LoadSceneUsingCurrentSelectedTrackName, LoadMainMenuScene, QuitApplication);
    MARK_ARGUMENTS(kPageNumber, DisplayNewPage);
}

void ButtonCustom::checkData() const {
    // Both events can open pages, so the calls bound to either are checked.
    checkPageCalls(*this, OnClick.calls());
    checkPageCalls(*this, OnClickWrong.calls());
}

void ButtonCustom::onFirstRun() {
    const auto button = object().get<Button>();
    // An object without a `Button` is allowed; its actions can still be called, but no click
    // arrives.
    if (!button) return;
    button->onClick.subscribe(*this, &ButtonCustom::OnClickQX);
    button->holdBackWhile(isHeldByTheGate);
}

void ButtonCustom::OnClickQX() {
    if (!isGateOpen()) return;
    startRoutine(CallAllTheMethodsOneByOne([this](bool isRight) { (isRight ? OnClick : OnClickWrong).raise(); }));
}

Routine ButtonCustom::CallAllTheMethodsOneByOne(std::function<void(bool)> callback) {
    // The callback runs before the first wait, so its caller has the answer without a frame's
    // delay.
    callback(CallMethods_Pc::Call_A_Method_Only_Boolean(methodsList));
    co_await nextFrame();
}

void ButtonCustom::DisplayNewPage(int PageNumber) {
    if (isGateOpen()) openPage(PageNumber);
}

void ButtonCustom::GoBackToPreviousPage() {
    // The page on screen must have a `PageOut` on its holder. The routine is started on this
    // component.
    if (isGateOpen()) startRoutine(pageHolder(currentPage()).get<PageOut>()->BackMenu(false));
}

void ButtonCustom::CallPause() {
    togglePause();
}

void ButtonCustom::DisplayMonetization(int Price) {
    logInfo("returnCheckState: {}", isGateOpen() ? "True" : "False");
    if (!isGateOpen()) return;
    // Having exactly the price is enough: at a price of 100, 100 coins lead to page 4 and 99 to
    // page 5. The coins are only compared here, not spent.
    const bool isAffordable = InfoCoins::instance->currentPlayerCoins >= Price;
    if (!isAffordable) logInfo("5:");
    openPage(isAffordable ? kPurchasePage : kShortOfCoinsPage);
}

void ButtonCustom::LoadNewScene(int newScene) {
    LoadScene::instance->LoadSceneWithSceneNumberAndSpecificCustomMethodList(newScene);
}

void ButtonCustom::LoadSceneUsingCurrentSelectedTrackName() {
    LoadScene::instance->loadNamed(GameModeGlobal::instance->currentSelectedTrack);
}

void ButtonCustom::LoadMainMenuScene() {
    // The menu's scene number comes from the data record, so it has to match the scenes in the
    // build.
    LoadNewScene(DataRef::instance->mainMenuBuildInSceneID->mainMenuScenesInBuildID);
}

void ButtonCustom::QuitApplication() {
    device().quit();
}

}  // namespace QX::Generics
