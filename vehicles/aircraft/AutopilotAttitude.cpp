/*
 * Steers the nose of a computer-flown aircraft on each physics step while its speed is below idle,
 * and turns the rate of that swing into a bank. A running step that does not steer writes a bank
 * of zero, so no earlier bank lingers.
 */
#include "vehicles/aircraft/AutopilotAttitude.h"

#include "engine/physics/RigidBody.h"
#include "vehicles/base/VehicleInfo.h"

namespace QX::VYR {

REGISTER(AutopilotAttitude) {
    FIELDS(alignRate, fullBankTurnRate);
}

void AutopilotAttitude::onFirstRun() {
    aircraft_ = object().get<AirplaneController>();
    finishInit();
}

void AutopilotAttitude::onPhysicsStep() {
    if (!isRunning()) return;
    const bool isInCharge = isComputerFlown() && aircraft_->speed < AirplaneController::kIdleSpeed;
    const float turnRate = isInCharge && vehicleInfo->b_IsVehicleAvailableToMove ? turnNose() : 0;
    // At the default 45, a turn of 22.5 degrees a second gives half of `FakeRot_Right`.
    aircraft_->autopilotBank = aircraft_->FakeRot_Right * std::clamp(turnRate / fullBankTurnRate, -1.F, 1.F);
}

/// Returns the rate of turn, in degrees a second to the right.
float AutopilotAttitude::turnNose() {
    const Vec3 flight = normalized(aircraft_->rb->velocity);
    const Vec3 before = aircraft_->heading();
    // A body at rest has no direction of flight to follow.
    if (flight == Vec3{}) return 0;
    const Vec3 after = rotateTowards(before, flight, angleBetween(before, flight) * dampFactor(alignRate, deltaTime()));
    aircraft_->pointNose(after);
    return signedAngle(projectOnPlane(before, kUp), projectOnPlane(after, kUp), kUp) / deltaTime();
}

}  // namespace QX::VYR
