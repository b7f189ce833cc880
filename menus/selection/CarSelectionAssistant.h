#pragma once

#include "core/Game.h"

namespace QX::Generics {

class CurrentText;
class GarageTagPivot;

/// One player's choice among the aircraft that they own, shown on that player's stand.
class CarSelectionAssistant : public Component {
public:
    /// 1 or 2.
    int selectedPlayer = 0;
    /// False while the aircraft is being swapped.
    bool bActionAvailable = false;
    Ref<CurrentText> VehicleName;
    Ref<CurrentText> HowManyVehicleAvailable;
    /// Raised before the texts change, and after.
    SceneEvent<> newVechicleEvent;
    SceneEvent<> instantiateNewVehicleEvent;
    /// Of the slide.
    float duration = 1;
    Curve animSpeedCurve = Curve::linear();

    /// In the manager's `vehicleAvailableList`.
    int posInList = 0;
    bool bForceReloadingVehicleInVehicleChoose = false;

    /// -1 for the previous, 1 for the next and 0 for the current one.
    void DisplayNewVehicle(int Direction);
    void UpdateVehicleInfo(int currentVehicle);
    void InstantiateNewVehicle() { startRoutine(swapModel()); }
    void checkData() const override;

private:
    int& chosenVehicle() const;
    bool moveToListedVehicle();
    Routine swapModel();
    Routine slideIn(SceneObject& model);
    void finishBrowse();

    Ref<GarageTagPivot> garageTagPivot;
    int direction = 0;
    std::optional<int> vehicleOnShow_;
};

}  // namespace QX::Generics
