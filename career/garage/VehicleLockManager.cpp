/*
 * Shows one aircraft at a time, stores it as the player's choice and sells it if it is locked.
 * ChangeVehicle saves the index and passes it to ShowSelectedVehicle, which refreshes the bars,
 * the card, the buttons, the model and the stored plane type. A purchase takes the price, records
 * the unlocking and goes through ShowSelectedVehicle again, so that the same code redraws
 * everything. Whether an aircraft is open is worked out afresh from its data and the saved status.
 */
#include "career/garage/VehicleLockManager.h"

#include "career/menu/MainMenuManager.h"
#include "career/mission/CareerNumbers.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/sound/SoundsManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kits/tweens/Tweens.h"
#include "services/analytics/FirebaseAnalytics.h"

REGISTER(VehicleLockManager::VehicleData) {
    FIELDS(vehicleObject, vehicleUiObject, speed, handling, Accleration, Breaking, coinsPrice, gemPrice,
           isVehicleLocked, planeType);
}

REGISTER(VehicleLockManager) {
    FIELDS(vehicleData, vehicleSpeedImageFiller, vehiclehandlingImageFiller, vehicleAcclerationImageFiller,
           vehicleBreakingImageFiller, StartButton, UnlockButton, notEnoughCashText, previousVehicle,
           previousVehicleTransform, unlocked);
    METHODS(ChangeVehicle, browse, playIfOpen, chooseOpenVehicle, BuyVehicleButtonClickUsingCash,
            DisableNotEnoughCashText, DisableGameObject);
}

namespace {

constexpr int kLockChild = 1;
constexpr int kHighlightChild = 2;
constexpr int kOpenMarkChild = 3;
constexpr float kRefusalSeconds = 2;
constexpr float kBarSeconds = 0.25F;

}  // namespace

void VehicleLockManager::checkData() const {
    if (vehicleData.empty()) throw DataError("the garage needs an aircraft");
    // A level that demands a type sends the player to the aircraft at the type's own number.
    for (const int type : {PlaneType::kPassenger, PlaneType::kFighter}) {
        // The number of the type doubles as an index into vehicleData, so reordering the list can
        // break this even when both types are present.
        if (hasIndex(vehicleData, type) && vehicleData[type].planeType == type) continue;
        throw DataError(fmt::format("the garage needs an aircraft of plane type {} at index {}", type, type));
    }
}

void VehicleLockManager::onFirstRun() {
    DisplayVerhicleData();
    // Must follow DisplayVerhicleData, which leaves the shared start and unlock buttons as the
    // last card set them.
    ChangeVehicle(storedIndex());
}

int VehicleLockManager::storedIndex() const {
    const int stored = playerPrefs().CurrentVehicleIndex;
    // A saved index that no longer fits the list falls back to the first aircraft.
    return hasIndex(vehicleData, stored) ? stored : 0;
}

bool VehicleLockManager::isOpen(int index) const {
    // Either is enough: an aircraft that is unlocked in the data needs no saved status.
    return !vehicleData[index].isVehicleLocked || playerPrefs().GetVehicleStatusValue(index) != 0;
}

int VehicleLockManager::ReturnPlaneType() const {
    return vehicleData[storedIndex()].planeType;
}

void VehicleLockManager::ChangeVehicle(int index) {
    if (!hasIndex(vehicleData, index)) return;
    // Saved before the display is refreshed, because ReturnPlaneType reads the stored index and
    // not vehicleIndex.
    playerPrefs().CurrentVehicleIndex = index;
    playUiSound(SoundClip::NextVehicle);
    vehicleIndex = index;
    ShowSelectedVehicle(index);
}

void VehicleLockManager::playIfOpen() {
    if (!isOpen(vehicleIndex)) return MainMenuManager::Instance->EnableGaragePanel();
    SoundsManager::Instance->PlayVehicleSelectionMusicFromMenu();
    MainMenuManager::Instance->EnableModePanel();
}

void VehicleLockManager::chooseOpenVehicle() {
    // lastOpenIndex_ is 0 until an open aircraft has been on show.
    if (!isOpen(vehicleIndex)) ChangeVehicle(lastOpenIndex_);
}

void VehicleLockManager::ShowSelectedVehicle(int index) {
    if (isOpen(index)) lastOpenIndex_ = index;
    UpdateVehicleSpecificationDisplayValues(index);
    VehicleLockUnlockStatus(index);
    // All models go off before the chosen one comes on; the other way round, it would be hidden
    // again.
    DisableAllVehicleModels();
    EnableVehicleModel();
    playerPrefs().CurrentVehicleType = ReturnPlaneType();
}

// The bars follow vehicleIndex, not the argument, so vehicleIndex has to be set before this is
// called.
void VehicleLockManager::UpdateVehicleSpecificationDisplayValues(int /*index*/) {
    const VehicleData& vehicle = vehicleData[vehicleIndex];
    tweenFill(vehicleSpeedImageFiller, vehicle.speed, kBarSeconds);
    tweenFill(vehiclehandlingImageFiller, vehicle.handling, kBarSeconds);
    tweenFill(vehicleAcclerationImageFiller, vehicle.Accleration, kBarSeconds);
    tweenFill(vehicleBreakingImageFiller, vehicle.Breaking, kBarSeconds);
}

void VehicleLockManager::DisplayVerhicleData() {
    for (int i = 0; i < countOf(vehicleData); ++i) VehicleLockUnlockStatus(i);
}

void VehicleLockManager::VehicleLockSettings(bool status, int index) {
    const VehicleData& vehicle = vehicleData[index];
    SceneObject& lock = vehicle.vehicleUiObject->child(kLockChild);
    lock.setActive(status);
    lock.child(0).get<Text>()->text = std::to_string(vehicle.coinsPrice);
    lock.child(1).get<Text>()->text = std::to_string(vehicle.gemPrice);
    vehicle.vehicleUiObject->child(kOpenMarkChild).setActive(!status);
    // The two buttons are shared by all cards, so the latest call decides what they show.
    show(UnlockButton, status);
    show(StartButton, !status);
}

void VehicleLockManager::showModel(const VehicleData& vehicle, bool visible) {
    show(vehicle.vehicleObject, visible);
    vehicle.vehicleUiObject->child(kHighlightChild).setActive(visible);
}

void VehicleLockManager::DisableAllVehicleModels() {
    for (const VehicleData& vehicle : vehicleData) showModel(vehicle, false);
}

void VehicleLockManager::BuyVehicleButtonClickUsingCash() {
    // Keeps an aircraft that is already open from being paid for again.
    if (isOpen(vehicleIndex)) return;
    const VehicleData& vehicle = vehicleData[vehicleIndex];
    // Coins go first, and gems are touched only when the coins fall short; the two are never
    // mixed. At a price of 500 coins or 10 gems, a player with 400 coins and 12 gems pays 10 gems
    // and keeps the coins.
    if (playerPrefs().Cash >= vehicle.coinsPrice) {
        playerPrefs().Cash -= vehicle.coinsPrice;
        completePurchase("unlockvehiclebycash");
    } else if (playerPrefs().Gems >= vehicle.gemPrice) {
        playerPrefs().Gems -= vehicle.gemPrice;
        completePurchase("unlockvehiclebygems");
    } else {
        refusePurchase();
    }
}

void VehicleLockManager::completePurchase(const std::string& eventName) {
    playUiSound(SoundClip::PurchaseSound);
    UnlockCurrentVehicle();
    // The price has been taken by the caller, so the text is refreshed with the new balance.
    MainMenuManager::Instance->UpdateCashText();
    FirebaseAnalytics::Event(eventName, eventName, fmt::format("vehicle-{}-unlocked", vehicleIndex));
}

void VehicleLockManager::refusePurchase() {
    show(notEnoughCashText, true);
    // Without this, the call left from an earlier refusal would hide the text before its full 2
    // seconds.
    cancelCalls("DisableNotEnoughCashText");
    callAfter(kRefusalSeconds, "DisableNotEnoughCashText");
    playUiSound(SoundClip::errorSound);
}

void VehicleLockManager::UnlockCurrentVehicle() {
    // The status is written before the refresh, since isOpen reads it there to remove the lock,
    // swap the buttons and remember this aircraft as the last open one.
    playerPrefs().SetVehicleStatusValue(vehicleIndex, 1);
    ShowSelectedVehicle(vehicleIndex);
    unlocked.raise();
}

void VehicleLockManager::DisableGameObject() {
    show(previousVehicle, false);
    // Puts the hidden aircraft back in its place, provided that both references are set.
    if (previousVehicle && previousVehicleTransform) previousVehicle->setPose(*previousVehicleTransform);
}
