/*
 * Turns the throttle and the gyros' angles into motion of the body. For a player, each frame moves
 * the throttle and derives currentSpeed, which the physics step then uses as its speed cap. A
 * computer pilot skips that throttle and chases the velocity its VehicleAI wants. Within a physics
 * step the steering comes first, because it leaves the yaw command in newXRotation, which turnBody
 * applies last. Explosion and respawn arrive as events from VehicleDamage and change the same
 * force, throttle and gyros.
 */
#include "vehicles/aircraft/AirplaneController.h"

#include "career/hud/HelpControlsHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/ArgumentList.h"
#include "race/pilot/VehicleAI.h"
#include "race/pilot/VehiclePathFollow.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/base/VehiclePrefabInit.h"
#include "vehicles/booster/VehicleBooster.h"
#include "vehicles/damage/VehicleDamage.h"
#include "vehicles/input/VehicleInputs.h"

// The throttle and the thrust. Steering, sounds and the respawn are in the files beside this one.
namespace QX::VYR {

REGISTER(AirplaneController) {
    FIELDS(rb, pivotAddForce, GyroYAxis, GyroXAxis, CubePitchMax, CubePitchMin, Grp_MoveWithWings, targetFakeRotation,
           target_01, target_02, refRespawnPoint, vehicleGrpPropellerStop, vehicleGrpPropellerRotSim);
    FIELDS(aSourceWind, aSourceEngineSound, aSourceFallSound, aSourceLeftSound, aSourceRightSound, enginePitch);
    FIELDS(Force, defaultSpeed, speed, reachMaxAccSpeed, reachMinAccSpeed, currentSpeed, maxSpeedSlider,
           aiReachMaxSpeedAfterStartCurve, followTransposerOffset);
    FIELDS(curveSpeedReachTarget, rotationSpeedNeutral, animCurvesmoothUDLR, gyroYRotSpeed, gyroXRotSpeed,
           gyroYExtraRot, gyroXExtraRot, gyroYExtraBreakRot, gyroXExtraBreakRot, pitchMax, pitchMin, levellingRate);
    FIELDS(FakeRot_Left, FakeRot_Right, FakeRot_Left_Neutral, smoothRotation, refSmoothLR, refSmoothCenter,
           animCurveFakeWing, animSmoothAI);
    METHODS(bInitAirplaneCrontroller, UpdateHelpReference, EnablePropellerStop, EnablePropellerRotSim,
            ChangeReferenceSpeed, ModifiedSpeed, ModifiesWindVolume, DestroyPlane, DirLeftGetKeyUp, DirRightGetKeyUp,
            DirUpGetKeyUp, DirDownGetKeyUp);
    METHODS_WITH_LIST(NormilizeValues, UnNormilizeValues);
}

namespace {

constexpr float kStartRampPerSecond = 0.75F;
constexpr float kHelpDelay = 0.1F;
constexpr float kChaseAcceleration = 300;

}  // namespace

void AirplaneController::onCreate() {
    VehicleComponent::onCreate();
    damage_ = object().get<VehicleDamage>();
    pathFollow_ = object().get<VehiclePathFollow>();
    booster_ = object().get<VehicleBooster>();
    inputs_ = object().get<VehicleInputs>();
    refSpeed = std::exchange(speed, 0);
    // adaptRatesToPilot overwrites the working rates and scales them from these copies. Without
    // them the percentages would multiply up from step to step.
    refgyroYRotSpeed = gyroYRotSpeed;
    refgyroXRotSpeed = gyroXRotSpeed;
}

void AirplaneController::onFirstRun() {
    // steerPitch turns the nose towards the rotation of these two objects, so they carry the pitch
    // limits.
    CubePitchMin->setLocalEuler({pitchMin, 0, 0});
    CubePitchMax->setLocalEuler({pitchMax, 0, 0});
    damage_->refLifePoints = damage_->lifePoints;
    subscribeToVehicle();
    bInitAirplaneCrontroller();
    // Until this call has fetched the handler, PlaneMovement reports nothing to the hints.
    callAfter(kHelpDelay, "UpdateHelpReference");
}

void AirplaneController::UpdateHelpReference() {
    helpControlsHandler = HelpControlsHandler::Instance;
}

void AirplaneController::subscribeToVehicle() {
    damage_->VehicleExplosionAction.subscribe(*this, &AirplaneController::PlaneExplosion);
    damage_->VehicleRespawnPart1.subscribe(*this, &AirplaneController::VehicleRespawnPart1);
    damage_->VehicleRespawnPart2.subscribe(*this, &AirplaneController::PlaneRespawn);
    listenTo(*inputs_, *this);
    inputs_->AccelerationButtonPressed.subscribe(*this, &AirplaneController::AccelerationButtonPressed);
    inputs_->AccelerationButtonUp.subscribe(*this, &AirplaneController::AccelerationButtonUp);
}

bool AirplaneController::bInitAirplaneCrontroller() {
    // The vehicle's row overrides the throttle target from the scene data, with a separate figure
    // for computer pilots. Without a row the scene's value stays.
    if (const auto* row = vehiclePrefabInit->vehicleRow()) refSpeed = isHuman() ? row->speed : row->speedAI;
    return finishInit();
}

bool AirplaneController::EnablePropellerStop() {
    show(vehicleGrpPropellerStop, true);
    show(vehicleGrpPropellerRotSim, false);
    return true;
}

bool AirplaneController::EnablePropellerRotSim() {
    show(vehicleGrpPropellerStop, false);
    show(vehicleGrpPropellerRotSim, true);
    return true;
}

void AirplaneController::AccelerationButtonPressed() {
    // A press below the idle speed is dropped, but a release is taken at any speed, so the brake
    // cannot stay on after the button is let go.
    if (acceptsPresses()) b_Acceleration = true;
}

// Gives 0 for left, 1 for right and 2 for neither. Left wins when both are held.
int AirplaneController::returnlastLeftRightValue() const {
    if (b_Left) return 0;
    return b_Right ? 1 : 2;
}

// The result is not clamped: 30 between 20 and 60 gives 0.25, and 70 gives 1.25. The two limits
// must differ.
float AirplaneController::NormilizeValues(float value, float minValue, float maxValue) const {
    return (value - minValue) / (maxValue - minValue);
}

float AirplaneController::UnNormilizeValues(float value, float minValue, float maxValue) const {
    return (maxValue - minValue) * value + minValue;
}

Vec3 AirplaneController::heading() const {
    return -GyroXAxis->forward();
}

bool AirplaneController::isUnderPower() const {
    if (speed > kIdleSpeed || isComputerFlown()) return true;
    return vehicleInfo->b_IsVehicleAvailableToMove && !vehicleInfo->b_IsPlayerInputAvailable;
}

void AirplaneController::onUpdate() {
    if (!isRunning()) return;
    if (!isComputerFlown()) {
        if (vehicleInfo->b_IsVehicleAvailableToMove && vehicleInfo->b_IsPlayerInputAvailable) {
            playTurnSounds();
            updateThrottle();
        }
        fallSound();
    }
    if (vehicleAI)
        vehicleAI->aiSmoothStart = moveTowards(vehicleAI->aiSmoothStart, 1, kStartRampPerSecond * deltaTime());
}

void AirplaneController::updateThrottle() {
    const float dt = deltaTime();
    // A respawn counts as braking, which holds the throttle down until it is over.
    const bool isBraking = b_Acceleration || vehicleInfo->b_IsRespawn;
    // With the default figures the throttle climbs to 30 in 1 s and falls back to 0 in 2 s.
    speed =
        isBraking ? moveTowards(speed, 0, reachMinAccSpeed * dt) : moveTowards(speed, refSpeed, reachMaxAccSpeed * dt);
    offsetPitch = moveTowards(offsetPitch, isBraking ? 0 : kCruisePitchOffset, dt);
    // The steering adds these extras to its held rates, so an aircraft turns and pitches faster
    // while it brakes.
    gyroYExtraBreak = moveTowards(gyroYExtraBreak, isBraking ? gyroYExtraBreakRot : 0, dt);
    gyroXExtraBreak = moveTowards(gyroXExtraBreak, isBraking ? gyroXExtraBreakRot : 0, dt);
    // The ramp scales the throttle but not the base speed or the boost. With the defaults and a
    // full ramp the cap is 40 + 30 = 70, and full braking still leaves 40.
    currentSpeed = defaultSpeed + speed * startRamp() + boost();
}

float AirplaneController::startRamp() const {
    // An aircraft without a VehicleAI reads the end of the curve, so it has no gradual start.
    return aiReachMaxSpeedAfterStartCurve.evaluate(vehicleAI ? vehicleAI->aiSmoothStart : 1);
}

float AirplaneController::boost() const {
    return booster_ ? booster_->currentBoost : 0;
}

void AirplaneController::onPhysicsStep() {
    if (!isRunning() || !vehicleInfo->b_IsVehicleAvailableToMove) return;
    // Before the controls are released the aircraft already flies, but neither steers nor banks.
    if (vehicleInfo->b_IsPlayerInputAvailable) {
        PlaneMovement();
        FakePlaneRotation();
    }
    if (!isComputerFlown()) {
        thrust();
    } else if (pathFollow_ && pathFollow_->b_MoveAvailable) {
        chaseDesiredVelocity();
    }
    turnBody();
}

void AirplaneController::thrust() {
    // The clamp weakens the force only where the cap is below 1. Above that the force is full, and
    // the line below sets the speed.
    rb->addForce(pivotAddForce->forward() * Force * clamp01(currentSpeed));
    // A negative cap counts as 0, since a length cannot be negative.
    rb->velocity = clampLength(rb->velocity, std::max(currentSpeed, 0.F));
}

void AirplaneController::chaseDesiredVelocity() {
    // The target refSpeed stands here instead of speed, which updateThrottle never raises for a
    // computer pilot. The boost is ramped too: 40 + (30 + 5 + 0) * 0.5 gives 57.5.
    const float cap = defaultSpeed + (refSpeed + vehicleAI->OffsetSpeedDistanceAiToP1 + boost()) * startRamp();
    const Vec3 velocity = moveTowards(rb->velocity, vehicleAI->desiredVelocity, kChaseAcceleration * deltaTime());
    rb->velocity = clampLength(velocity, cap);
}

void AirplaneController::turnBody() {
    const Vec3 pitch = GyroYAxis->up() * newXRotation * gyroYRotSpeed * deltaTime();
    // The rates are degrees a step and are not multiplied by the time, so this must run once per
    // physics step. At full command the default rates give 0.3 degrees at first and 1.6 once the
    // turn has been held.
    GyroYAxis->rotate({0, newXRotation * (gyroYExtra + gyroYRotSpeed), 0});
    rb->moveRotation(GyroXAxis->rotation() * fromEuler(pitch));
}

}  // namespace QX::VYR
