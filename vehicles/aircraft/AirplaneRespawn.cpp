/*
 * Takes the aircraft out of flight at an explosion, sets it at its respawn pose and returns it to
 * flight. PlaneExplosion freezes the body, VehicleRespawnPart1 clears the controls and places body
 * and gyros, and PlaneRespawn starts a routine that gives the power back. That order matters,
 * because the routine waits for the rotation set in the second step. The start line's Init methods
 * use the same split of a rotation between the gyros.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "race/pilot/VehiclePathFollow.h"
#include "vehicles/aircraft/AirplaneController.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::VYR {

namespace {

constexpr float kRespawnForce = 200;
constexpr float kRespawnPush = 10;
constexpr float kSameRotation = 0.999999F;
constexpr float kHalfTurn = 180;

}  // namespace

void AirplaneController::PlaneExplosion() {
    Grp_MoveWithWings->setActive(false);
    vehicleInfo->b_IsVehicleAvailableToMove = false;
    Force = 0;
    rb->isKinematic = true;
    for (const Ref<AudioSource>& source : {aSourceWind, aSourceEngineSound, aSourceFallSound}) {
        if (source) source->stop();
    }
}

void AirplaneController::DestroyPlane(Ref<SceneObject> impactPosition) {
    damage_->DestroyPlane(impactPosition);
    PlaneExplosion();
}

void AirplaneController::VehicleRespawnPart1() {
    resetControls();
    rb->velocity = {};
    // The aircraft flies along its negative z axis, so the rotation is turned by 180 degrees to
    // make the nose point the way of the respawn.
    refRespawnPoint->setPose(GyroYAxis->position(), damage_->respawnRotation * angleAxis(kHalfTurn, kUp));
    setGyros(refRespawnPoint->localEuler());
    Grp_MoveWithWings->setLocalRotation({});
    object().setPose(damage_->respawnPoint, refRespawnPoint->rotation());
}

void AirplaneController::resetControls() {
    // The target refSpeed is left alone, so the throttle later climbs from 0 to the same value as
    // before.
    Force = speed = offsetPitch = 0;
    UDSPeed = rotationSpeed = newXRotation = curveSpeed = upDownRotSpeed = 0;
    wingRotState = LRState = Turn::None;
    UDState = Pitch::None;
}

void AirplaneController::PlaneRespawn() {
    startRoutine(returnToFlight());
}

Routine AirplaneController::returnToFlight() {
    Grp_MoveWithWings->setActive(true);
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // lets about 0.16 degrees of difference pass.
    co_await until(
        [&] { return std::abs(glm::dot(object().rotation(), refRespawnPoint->rotation())) > kSameRotation; });
    // The pause list has remembered a kinematic body, and would make it so again for good.
    while (isGamePaused()) co_await nextFrame();
    rb->isKinematic = false;

    // The force stays 0 until the vehicle may move again, so the aircraft does not push off early.
    co_await until([&] { return vehicleInfo->b_IsVehicleAvailableToMove; });
    Force = kRespawnForce;
    rb->velocity = heading() * kRespawnPush;
    if (aSourceEngineSound) aSourceEngineSound->play();
    // For a computer pilot only the engine is started again, not the wind or the fall sound.
    if (isComputerFlown()) co_return;
    if (aSourceWind) aSourceWind->play();
    if (aSourceFallSound) aSourceFallSound->play();
}

void AirplaneController::InitVehiclePosition(Vec3 pos) {
    object().setPosition(pos);
}

void AirplaneController::InitVehicleOffsetPosition(Vec3 pos) {
    // Only x and y are used, as an offset from the path; without a path follower the call does
    // nothing.
    if (pathFollow_) pathFollow_->offsetAIPos = {pos.x, pos.y};
}

void AirplaneController::InitVehicleGyroPosition(Quat quaternion) {
    setGyros(toEuler(quaternion));
    Grp_MoveWithWings->setLocalRotation({});
    object().setRotation(quaternion);
}

void AirplaneController::pointNose(Vec3 direction) {
    // The direction is negated because the gyro's forward axis points to the tail, and made local
    // because setGyros takes local angles.
    setGyros(toEuler(lookRotation(GyroYAxis->parent()->directionToLocal(-direction))));
}

// Yaw goes to one gyro and pitch to the other. Roll is dropped, since banking is shown by
// Grp_MoveWithWings alone.
void AirplaneController::setGyros(Vec3 localEuler) {
    GyroYAxis->setLocalEuler({0, localEuler.y, 0});
    GyroXAxis->setLocalEuler({localEuler.x, 0, 0});
}

}  // namespace QX::VYR
