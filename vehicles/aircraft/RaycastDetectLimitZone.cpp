/*
 * Casts one ray a frame and turns the result into the visibility and pace of a player's sign. The
 * init step must run first, since it finds the sign and builds the mask; a computer's vehicle is
 * given no sign there and skips the frame work.
 */
#include "vehicles/aircraft/RaycastDetectLimitZone.h"

#include "engine/physics/Casts.h"
#include "vehicles/aircraft/WarningSignal.h"
#include "vehicles/base/VehicleInfo.h"

namespace QX::Generics {

REGISTER(RaycastDetectLimitZone) {
    FIELDS(distanceDetection, listLayersUsedBylayerMaskWarning);
    METHODS(bInitRaycastDetectLimitZone, VDVehicleExplosion);
}

bool RaycastDetectLimitZone::bInitRaycastDetectLimitZone() {
    for (const auto& signal : findComponents<VYR::WarningSignal>()) {
        if (signal->ID == playerNumber() && isHuman()) warningSignal = signal;
    }
    if (warningSignal) objWarningSignal = warningSignal->object().child(0);
    layerMaskWarning = maskOf(listLayersUsedBylayerMaskWarning);
    boundaryLayer_ = kBoundarySlot.layer();
    return finishInit();
}

void RaycastDetectLimitZone::VDVehicleExplosion() {
    show(objWarningSignal, false);
    b_LimitDetected = false;
}

void RaycastDetectLimitZone::onUpdate() {
    if (!isReady() || !warningSignal) return;
    if (vehicleInfo->b_IsRespawn) return VDVehicleExplosion();
    const auto hit = castRay(object().position(), -object().forward(), distanceDetection, layerMaskWarning);
    currentHitDistance = hit ? hit->distance : 0;
    // The mask can hold more layers than the boundary's, so a hit alone raises no warning.
    b_LimitDetected = hit && hit->object->layer == boundaryLayer_;
    // At the default range of 20, a hit at 5 gives 0.75.
    if (b_LimitDetected) warningSignal->warningSpeed = 1 - currentHitDistance / distanceDetection;
    show(objWarningSignal, b_LimitDetected);
}

}  // namespace QX::Generics
