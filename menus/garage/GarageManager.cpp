/*
 * Browses the vehicles in the garage and sells the one displayed. DisplayNewVehicle closes
 * bActionAvailable, moves the shared position in InfoVehicle, updates the texts and raises
 * instantiateNewVehicleEvent. That event has to lead to InstantiateNewVehicle, because swapModel
 * ends with finishBrowse, which accepts browsing again. Sales and refusals leave that flag alone.
 */
#include "menus/garage/GarageManager.h"

#include "core/idioms/Idioms.h"
#include "core/modes/InfoVehicle.h"
#include "core/records/DataRef.h"
#include "core/save/LoadSavePlayerProgession.h"
#include "core/text/CurrentText.h"
#include "menus/coins/InfoCoins.h"
#include "menus/garage/GarageTagPivot.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

namespace {

constexpr int kBlinks = 5;
constexpr float kBlinkSeconds = 0.25F;

bool isListedAt(int position) {
    return vehicleRow(vehicleRecords().order().rowAt(position)).bShow;
}

// Counts the listed vehicles in front of a position in the display order. With bShow true, false,
// true, true, position 2 gives 1, hence place 2, and the full count of 4 gives a total of 3: the
// text reads "2/3".
int listedBefore(int position) {
    int count = 0;
    for (int earlier = 0; earlier < position; ++earlier) count += isListedAt(earlier) ? 1 : 0;
    return count;
}

}  // namespace

REGISTER(GarageManager) {
    FIELDS(garagePageID, bActionAvailable, newVechicleEvent, instantiateNewVehicleEvent, HowManyVehicleAvailable,
           VehicleName, VehiclePrice, txtOwn, grpBuyInfo, txtBuyInfo, objLock, grpPrice, objLoadVehicle, duration);
    FIELDS(listTextBuy, idTextBuy, listTextOwn, idTextOwn, listTextNotEnoughCredits, idTextBuyNotEnoughCredits,
           listTextAlredyBought, idTextAlredyBought);
    METHODS(DisplayNewVehicle, InstantiateNewVehicle, UnlockVehicle, BuyButtonFeedback);
}

void GarageManager::checkData() const {
    checkPageNumber(*this, garagePageID);
}

void GarageManager::onCreate() {
    keepOnly(instance, *this);
}

void GarageManager::DisplayNewVehicle(int Direction) {
    // Tests and closes the flag in one step, so a second press during a swap is dropped.
    if (!std::exchange(bActionAvailable, false)) return;
    direction = Direction;
    beginPageCustomPart();
    // With no listed vehicle to move to, no swap follows, so browsing is reopened at once.
    if (!moveToListedVehicle()) return finishBrowse();
    UpdateVehicleInfo(InfoVehicle::instance->vehicleInGarage());
    instantiateNewVehicleEvent.raise();
}

bool GarageManager::moveToListedVehicle() {
    int& position = InfoVehicle::instance->currentVehicleDisplayedInTheGarage;
    const std::optional<int> found = browseFrom(position, direction, vehicleRecords().order().count(), isListedAt);
    position = found.value_or(position);
    return found.has_value();
}

void GarageManager::UpdateVehicleInfo(int currentVehicle) {
    newVechicleEvent.raise();
    const VehicleGlobalData::CarParameters& row = vehicleRow(currentVehicle);
    const int place = listedBefore(InfoVehicle::instance->currentVehicleDisplayedInTheGarage) + 1;
    VehicleName->showString(row.name);
    HowManyVehicleAvailable->showString(fmt::format("{}/{}", place, listedBefore(vehicleRecords().order().count())));
    VehiclePrice->showString(coinText(row.cost));
    showOwnership(row.isUnlocked);
}

void GarageManager::showOwnership(bool isOwned) {
    show(grpPrice, !isOwned);
    show(objLock, !isOwned);
    txtOwn->showText(isOwned ? TextRef{listTextOwn, idTextOwn} : TextRef{listTextBuy, idTextBuy});
}

Routine GarageManager::swapModel() {
    if (!garageTagPivot) garageTagPivot = GarageTagPivot::withID(GarageTagPivot::kGarage);
    const Ref<SceneObject> old = garageTagPivot->shownModel();
    // A call with direction 0 keeps a model that is already on the stand, and builds one only when
    // the stand is empty.
    if (!old || direction != 0) {
        if (old) old->setPosition(garageTagPivot->exit(direction).position());
        show(objLoadVehicle, true);
        SceneObject& model = garageTagPivot->buildModel(InfoVehicle::instance->vehicleInGarage());
        co_await seconds(duration);
        // The model is prepared in the workshop while the loading object is still shown, and
        // reaches the stand only when ready.
        co_await GarageTagPivot::prepare(model);
        show(objLoadVehicle, false);
        garageTagPivot->putOnShow(model);
    }
    // Runs even when the model was kept; otherwise the garage would accept no more browsing.
    finishBrowse();
}

void GarageManager::finishBrowse() {
    endPageCustomPart();
    bActionAvailable = true;
}

void GarageManager::UnlockVehicle() {
    VehicleGlobalData::CarParameters& row = vehicleRow(InfoVehicle::instance->vehicleInGarage());
    InfoCoins::instance->UpdateCoins(-row.cost);
    row.isUnlocked = true;
    showOwnership(true);
    // Saved last, so that the payment and the unlocked row are both in place by then.
    LoadSavePlayerProgession::instance->SavePlayerProgression();
}

void GarageManager::BuyButtonFeedback(int state) {
    // Only the blinking is stopped: a swap that was cut short would leave the garage locked.
    blinking_.stop();
    logInfo("State: {}", state);
    txtBuyInfo->showText(state == kNotEnoughCoins ? TextRef{listTextNotEnoughCredits, idTextBuyNotEnoughCredits}
                                                  : TextRef{listTextAlredyBought, idTextAlredyBought});
    blinking_ = startRoutine(blinkRefusal());
}

Routine GarageManager::blinkRefusal() {
    // An interrupted blink may have left the group hidden or shown, so each run starts from shown.
    show(grpBuyInfo, true);
    for (int blink = 0; blink < kBlinks; ++blink) {
        co_await seconds(kBlinkSeconds);
        toggle(grpBuyInfo);
    }
}

}  // namespace QX::Generics
