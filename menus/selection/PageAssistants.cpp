/*
 * Adapts menu pages to the current game mode and the number of players, both read from
 * menuSelection. Init and SoloOrVersus show or hide objects and return true at once, as steps with
 * nothing to wait for. The two ChooseButton methods share selectAndEndCustomPart, each with its
 * own index into a button list.
 */
#include "menus/selection/PageAssistants.h"

#include "core/idioms/Gate.h"
#include "core/records/DataRef.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Widget.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

namespace {

void selectAndEndCustomPart(const std::vector<Ref<SceneObject>>& buttons, int index) {
    if (hasIndex(buttons, index) && GlobalDatas::returnPageOutSetSelectedButtonAllowed())
        eventSystem().select(buttons[index]);
    // Reached even when no button was selected, because the page would otherwise go on waiting.
    endPageCustomPart();
}

}  // namespace

REGISTER(CarSelectionPageAssistant::ObjState) {
    FIELDS(Obj, listStateDependingPlayerNumber);
}

REGISTER(CarSelectionPageAssistant) {
    FIELDS(pageIDToDisplayDependingGameMode, btnList, objPlayerParamsList, grpPlayerVehicle, pivotV, listObjState);
    METHODS(OpenPageDependingGameMode, Init, ChooseButtonDependingGameMode);
}

REGISTER(ChooseModePageAssistant) {
    FIELDS(objsList, btnList);
    METHODS(SoloOrVersus, ChooseButtonDependingNumberOfPlayer);
}

void CarSelectionPageAssistant::checkData() const {
    for (const int page : pageIDToDisplayDependingGameMode) checkPageNumber(*this, page);
}

void CarSelectionPageAssistant::OpenPageDependingGameMode() {
    const int mode = menuSelection().currentGameMode;
    // A game mode without an entry in the list opens no page.
    if (isGateOpen() && hasIndex(pageIDToDisplayDependingGameMode, mode))
        openPage(pageIDToDisplayDependingGameMode[mode]);
}

bool CarSelectionPageAssistant::Init() {
    for (int player = 0; player < countOf(objPlayerParamsList); ++player)
        show(objPlayerParamsList[player], player == 0 || !menuSelection().isSolo());
    for (const ObjState& state : listObjState)
        show(state.Obj, state.listStateDependingPlayerNumber.at(menuSelection().isSolo() ? 0 : 1));
    if (grpPlayerVehicle) grpPlayerVehicle->pivot = Vec2(0.5F, menuSelection().isSolo() ? 0.5F : pivotV);
    return true;
}

void CarSelectionPageAssistant::ChooseButtonDependingGameMode() {
    selectAndEndCustomPart(btnList, menuSelection().currentGameMode);
}

bool ChooseModePageAssistant::SoloOrVersus() {
    showAll(objsList, menuSelection().isSolo());
    return true;
}

void ChooseModePageAssistant::ChooseButtonDependingNumberOfPlayer() {
    // One player gives index 0 and two players give index 1.
    selectAndEndCustomPart(btnList, menuSelection().HowManyPlayer - 1);
}

}  // namespace QX::Generics
