#pragma once

#include "core/text/TextRef.h"

namespace QX::Generics {

class CurrentText;
class GarageTagPivot;

/// The garage page: it shows the aircraft one by one, and sells those that are still locked.
class GarageManager : public Component {
public:
    static constexpr int kNotEnoughCoins = 0;
    static constexpr int kAlreadyOwned = 1;

    static inline Ref<GarageManager> instance;

    int garagePageID = 13;
    /// False while the aircraft is being swapped.
    bool bActionAvailable = false;
    /// Raised before the texts change, and after.
    SceneEvent<> newVechicleEvent;
    SceneEvent<> instantiateNewVehicleEvent;
    Ref<CurrentText> HowManyVehicleAvailable;
    Ref<CurrentText> VehicleName;
    Ref<CurrentText> VehiclePrice;
    Ref<CurrentText> txtOwn;
    int listTextBuy = 0, idTextBuy = 59;
    int listTextOwn = 0, idTextOwn = 113;
    /// Blinks when a purchase is refused.
    Ref<SceneObject> grpBuyInfo;
    Ref<CurrentText> txtBuyInfo;
    int listTextNotEnoughCredits = 0, idTextBuyNotEnoughCredits = 79;
    int listTextAlredyBought = 0, idTextAlredyBought = 114;
    Ref<SceneObject> objLock;
    Ref<SceneObject> grpPrice;
    /// Shown for the `duration` seconds between two aircraft.
    Ref<SceneObject> objLoadVehicle;
    float duration = 1;

    /// -1 for the previous, 1 for the next and 0 for the current one.
    void DisplayNewVehicle(int Direction);
    void InstantiateNewVehicle() { startRoutine(swapModel()); }
    void UpdateVehicleInfo(int currentVehicle);
    void UnlockVehicle();
    void BuyButtonFeedback(int state);

    void checkData() const override;

private:
    void onCreate() override;
    bool moveToListedVehicle();
    void showOwnership(bool isOwned);
    Routine swapModel();
    void finishBrowse();
    Routine blinkRefusal();

    Ref<GarageTagPivot> garageTagPivot;
    int direction = 0;
    RoutineHandle blinking_;
};

}  // namespace QX::Generics
