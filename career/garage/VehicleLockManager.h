#pragma once

#include "core/Game.h"

namespace engine {
class Image;
}

/// The career's garage. The aircraft on show is the chosen one, even while it is locked, and is sold for coins or gems.
class VehicleLockManager : public Component {
public:
    struct VehicleData {
        Ref<SceneObject> vehicleObject;
        /// Its card. Child 1 is the lock, whose first two children show the prices; 2 the highlight; 3 the open mark.
        Ref<SceneObject> vehicleUiObject;
        /// The four bars, 0..1.
        float speed = 0;
        float handling = 0;
        float Accleration = 0;
        float Breaking = 0;
        int coinsPrice = 0;
        int gemPrice = 0;
        bool isVehicleLocked = true;
        int planeType = 0;
    };

    /// In the order of records/vehicles.yaml.
    std::vector<VehicleData> vehicleData;
    int vehicleIndex = 0;
    Ref<Image> vehicleSpeedImageFiller;
    Ref<Image> vehiclehandlingImageFiller;
    Ref<Image> vehicleAcclerationImageFiller;
    Ref<Image> vehicleBreakingImageFiller;
    Ref<SceneObject> StartButton;
    Ref<SceneObject> UnlockButton;
    Ref<SceneObject> notEnoughCashText;
    Ref<SceneObject> previousVehicle;
    Ref<SceneObject> previousVehicleTransform;
    SceneEvent<> unlocked;

    void ChangeVehicle(int index);
    /// Steps through the aircraft, as on a wheel.
    void browse(int step) { ChangeVehicle(wrapIndex(vehicleIndex + step, countOf(vehicleData))); }
    /// The way to the modes that bypasses the garage, unless the chosen aircraft is locked.
    void playIfOpen();
    /// For leaving without a purchase: back to the last aircraft on show that the player owns.
    void chooseOpenVehicle();
    void BuyVehicleButtonClickUsingCash();
    void UnlockCurrentVehicle();
    int ReturnPlaneType() const;

    void ShowSelectedVehicle(int index);
    void DisplayVerhicleData();
    void VehicleLockUnlockStatus(int index) { VehicleLockSettings(!isOpen(index), index); }
    /// `status` is true for locked.
    void VehicleLockSettings(bool status, int index);
    void UpdateVehicleSpecificationDisplayValues(int index);
    void DisableAllVehicleModels();
    void EnableVehicleModel() { showModel(vehicleData[vehicleIndex], true); }
    void DisableNotEnoughCashText() { show(notEnoughCashText, false); }
    void DisableGameObject();

    void checkData() const override;

private:
    void onFirstRun() override;
    bool isOpen(int index) const;
    int storedIndex() const;
    void completePurchase(const std::string& eventName);
    void refusePurchase();
    static void showModel(const VehicleData& vehicle, bool visible);

    int lastOpenIndex_ = 0;
};
