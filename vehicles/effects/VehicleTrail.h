#pragma once

#include "vehicles/base/VehicleComponent.h"

namespace QX::Generics {

class VehicleDamage;

/// Hides a vehicle's trails from its explosion until it flies again, so that none is drawn across the respawn.
class VehicleTrail : public VehicleComponent {
public:
    Ref<VehicleDamage> vehicleDamage;
    std::vector<Ref<SceneObject>> trailsList;

    void VehicleExplosion();
    void ResetTrail();

protected:
    void onFirstRun() override;

private:
    void showTrails(bool visible);
    Routine showOnceFlying();
};

}  // namespace QX::Generics
