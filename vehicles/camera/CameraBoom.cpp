#include "vehicles/camera/CameraBoom.h"

#include "vehicles/base/VehicleInfo.h"

namespace QX::Generics {

REGISTER(CameraBoom) {
    FIELDS(gyro, stiffness);
}

void CameraBoom::onFirstRun() {
    finishInit();
}

void CameraBoom::onPhysicsStep() {
    if (isGamePaused()) return;
    // An aircraft that cannot move is being put somewhere: the boom goes with it at once.
    const bool isFlying = isReady() && vehicleInfo->b_IsVehicleAvailableToMove;
    rotation_ = isFlying ? slerp(rotation_, gyro->rotation(), dampFactor(stiffness, deltaTime())) : gyro->rotation();
    object().setLocalRotation(glm::conjugate(gyro->rotation()) * rotation_);
}

}  // namespace QX::Generics
