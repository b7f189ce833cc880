/*
 * Opens and leaves the garage page, and decides what its buy button does. The way back is noted
 * before the page opens, and leaving follows it. The button's methods work on the vehicle now in
 * the garage: CheckIfConditions tells whether it can be bought, BuyVehicle has GarageManager make
 * the sale, and WrongResult has it show the reason for a refusal.
 */
#include "menus/garage/GarageAssistants.h"

#include "core/idioms/Idioms.h"
#include "core/modes/InfoVehicle.h"
#include "core/text/CurrentText.h"
#include "menus/coins/InfoCoins.h"
#include "menus/garage/GarageManager.h"
#include "menus/pages/Pages.h"
#include "menus/selection/CarSelectionAssistant.h"
#include "menus/selection/CarSelectionManager.h"

namespace QX::Generics {

namespace {

constexpr int kSlot = CanvasMainMenuManager::kGarageSlot;

const VehicleGlobalData::CarParameters& displayedRow() {
    return vehicleRow(InfoVehicle::instance->vehicleInGarage());
}

}  // namespace

REGISTER(GarageManagerAssistant) {
    METHODS(OpenGarage, ExitGarage);
}

REGISTER(GarageBuyButtonAssistant) {
    METHODS(CheckIfConditions, BuyVehicle, WrongResult, showName, showPrice);
}

void GarageManagerAssistant::OpenGarage() {
    if (!isGateOpen()) return;
    logInfo("Open Garage");
    rememberWayBack(kSlot);
    // DisplayNewVehicle ignores calls while this flag is false, its starting value, so the first
    // browse depends on it being set here.
    GarageManager::instance->bActionAvailable = true;
    openPage(GarageManager::instance->garagePageID);
}

void GarageManagerAssistant::ExitGarage() {
    if (!GarageManager::instance) return;
    logInfo("Exit Garage");
    returnByWayBack(kSlot);
    if (pageMachine().ComeBackFromPageList[kSlot].comeBackToPage == CarSelectionManager::kPage) {
        CarSelectionManager::instance->EnterCarSelection();
    }
}

bool GarageBuyButtonAssistant::CheckIfConditions() const {
    // Coins equal to the cost are enough: 500 coins buy a vehicle that costs 500.
    return !displayedRow().isUnlocked && InfoCoins::instance->currentPlayerCoins >= displayedRow().cost;
}

void GarageBuyButtonAssistant::BuyVehicle() {
    // UnlockVehicle tests neither price nor ownership, so CheckIfConditions must have passed
    // before this.
    GarageManager::instance->UnlockVehicle();
    CarSelectionManager::instance->carSelectionAssistantP1->bForceReloadingVehicleInVehicleChoose = true;
}

void GarageBuyButtonAssistant::WrongResult() {
    // Ownership decides first, so an owned vehicle is reported as owned even when the coins would
    // not cover it.
    GarageManager::instance->BuyButtonFeedback(displayedRow().isUnlocked ? GarageManager::kAlreadyOwned
                                                                         : GarageManager::kNotEnoughCoins);
}

void GarageBuyButtonAssistant::showName(Ref<CurrentText> label) const {
    label->showString(displayedRow().name);
}

void GarageBuyButtonAssistant::showPrice(Ref<CurrentText> label) const {
    label->showString(coinText(displayedRow().cost));
}

}  // namespace QX::Generics
