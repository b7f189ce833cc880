#pragma once

#include "vehicles/aircraft/AircraftType.h"
#include "vehicles/base/VehicleComponent.h"

namespace QX::VYR {

class AirplaneController;

/// Makes the aircraft one of a type. It comes after the controller on the body, whose tuning it replaces.
class AircraftOutfit : public Generics::VehicleComponent {
public:
    Asset<AircraftType> type;

    /// A step of the race init list. Racers are all spawned from one template, and take their vehicle id's type here.
    bool takeTypeOfVehicleID();

protected:
    void onCreate() override;

private:
    void fit();
    void tuneHandling(AirplaneController& aircraft) const;

    Ref<SceneObject> model_;
};

}  // namespace QX::VYR
