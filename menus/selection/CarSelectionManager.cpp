/*
 * Prepares the selection page and passes browsing requests on to one CarSelectionAssistant per
 * player. Entering it lists the unlocked vehicles, shows the camera groups and has each active
 * player's assistant redisplay the current choice with direction 0. CarPageAssistantOut forwards
 * calls to the single instance so that a page sequence can trigger them.
 */
#include "menus/selection/CarSelectionManager.h"

#include "core/idioms/Idioms.h"
#include "core/modes/InfoVehicle.h"
#include "core/records/DataRef.h"
#include "engine/reflect/ArgumentList.h"
#include "menus/selection/CarSelectionAssistant.h"
#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

REGISTER(CarSelectionManager) {
    FIELDS(QXInputKeyLeft, QXInputKeyRight, carSelectionAssistantP1, carSelectionAssistantP2, grpP1, grpP2, grpCamP1,
           grpCamP2);
    METHODS(EnterCarSelection, ExitCarSelection, PlayerOneLeft, PlayerOneRight, PlayerTwoLeft, PlayerTwoRight);
    METHODS_WITH_LIST(StateGrpCamP1, StateGrpCamP2);
}

REGISTER(CarPageAssistantOut) {
    METHODS(StateGrpCamP1, StateGrpCamP2, EnterCarSelection);
}

void CarSelectionManager::onCreate() {
    keepOnly(instance, *this);
}

Routine CarSelectionManager::EnterCarSelectionRoutine() {
    // Subscribes on the first entry only; a second subscription would move player 2's choice twice
    // for one press.
    if (!std::exchange(bInitDone, true)) listenToPlayerTwo();
    // Has to come before the camera groups, since showing them makes the assistants search this
    // list.
    listOwnedVehicles();
    StateGrpCamP1(true, true);
    StateGrpCamP2(true, true);
    endPageCustomPart();
    co_await nextFrame();
}

void CarSelectionManager::ExitCarSelection() {
    StateGrpCamP1(false, false);
    StateGrpCamP2(false, false);
    endPageCustomPart();
}

void CarSelectionManager::StateGrpCamP1(bool value, bool bDisplayCar) {
    show(grpCamP1, value);
    if (bDisplayCar) carSelectionAssistantP1->DisplayNewVehicle(0);
}

void CarSelectionManager::StateGrpCamP2(bool value, bool bDisplayCar) {
    // In a one-player game the call does nothing at all, so player 2's group keeps the state it
    // had.
    if (menuSelection().HowManyPlayer != 2) return;
    show(grpCamP2, value);
    if (bDisplayCar) carSelectionAssistantP2->DisplayNewVehicle(0);
}

void CarSelectionManager::browse(const SceneObject& panel, CarSelectionAssistant& browser, int direction) {
    // A panel hidden through one of its parents also blocks browsing, not just one that is
    // switched off itself.
    if (panel.isActiveInHierarchy()) browser.DisplayNewVehicle(direction);
}

void CarSelectionManager::listenToPlayerTwo() {
    InfoInputs& inputs = *InfoInputs::instance;
    // Index 1 is the second player, as inputs are counted from 0.
    inputs.button(1, QXInputKeyLeft).OnGetKeyDownReceived.subscribe(*this, &CarSelectionManager::PlayerTwoLeft);
    inputs.button(1, QXInputKeyRight).OnGetKeyDownReceived.subscribe(*this, &CarSelectionManager::PlayerTwoRight);
}

void CarSelectionManager::listOwnedVehicles() {
    const Selection order = vehicleRecords().order();
    // The list is rebuilt on each entry, which picks up new purchases; without the clear every
    // vehicle would appear again.
    vehicleAvailableList.clear();
    for (int position = 0; position < order.count(); ++position) {
        if (vehicleRow(order.rowAt(position)).isUnlocked) vehicleAvailableList.push_back(order.rowAt(position));
    }
}

void CarPageAssistantOut::StateGrpCamP1(bool value) {
    CarSelectionManager::instance->StateGrpCamP1(value, true);
    endPageCustomPart();
}

void CarPageAssistantOut::StateGrpCamP2(bool value) {
    CarSelectionManager::instance->StateGrpCamP2(value, true);
    endPageCustomPart();
}

void CarPageAssistantOut::EnterCarSelection() {
    // Does not end the custom part here, unlike the two methods above, because the manager's
    // routine does so once the page is set up.
    CarSelectionManager::instance->EnterCarSelection();
}

}  // namespace QX::Generics
