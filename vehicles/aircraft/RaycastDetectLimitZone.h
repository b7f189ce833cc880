#pragma once

#include "vehicles/base/VehicleComponent.h"

namespace QX::VYR {
class WarningSignal;
}

namespace QX::Generics {

/// Looks along its negative z axis for the boundary of the flying area, and works its player's warning sign.
class RaycastDetectLimitZone : public VehicleComponent {
public:
    float distanceDetection = 20;
    std::vector<LayerSlot> listLayersUsedBylayerMaskWarning;
    LayerMask layerMaskWarning;
    Ref<VYR::WarningSignal> warningSignal;
    Ref<SceneObject> objWarningSignal;
    float currentHitDistance = 0;
    bool b_LimitDetected = false;

    bool bInitRaycastDetectLimitZone();
    void VDVehicleExplosion();

protected:
    void onUpdate() override;

private:
    int boundaryLayer_ = 0;
};

}  // namespace QX::Generics
