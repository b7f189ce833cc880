/*
 * Moves the points on a vehicle that its camera rig reads. `bInitCamSystem` ties the player's rigs
 * to this vehicle and centres the points. From then on each physics step swings the two look
 * targets by the held directions and slides the follow point with the booster, while the rig takes
 * its own pose from them in its late update. An explosion stops this movement; for a human player
 * the second respawn event centres the points and starts it again.
 */
#include "vehicles/camera/camSystem.h"

#include "vehicles/base/VehicleInfo.h"
#include "vehicles/booster/VehicleBooster.h"
#include "vehicles/camera/Cam_Follow.h"
#include "vehicles/camera/CameraFx.h"
#include "vehicles/damage/VehicleDamage.h"
#include "vehicles/input/VehicleInputs.h"

using namespace QX::Generics;

REGISTER(camSystem::CamPreset) {
    FIELDS(followTargetPos, targetLookAt, distance, speedToReachDefaultDistance, accelerationDistance,
           speedToReachAccelerationDistance, bSmoothTransition, b_IsCamRotationLocked);
}

REGISTER(camSystem) {
    FIELDS(PosCamTarget, PosLeft, PosCenter, PosRight, speedLR, animCurvesmoothLR);
    FIELDS(PosCamTargetUD2, PosUp, PosCenterUD, PosDown, speedUD, animCurvesmoothupDown);
    FIELDS(camFollowThisObj, camFollowThisObjNoBoost, camFollowThisObjBoost, camPresetList, countdownRefPosCamList,
           eventExplosion);
    METHODS(bInitCamSystem, CameraFxExplosion, DirLeftGetKeyUp, DirRightGetKeyUp, DirUpGetKeyUp, DirDownGetKeyUp);
}

namespace {

constexpr float kBoostSlideSpeed = 1.5F;

/// Where a look target is bound for, and how hard the player pushes that way.
struct Swing {
    int state;
    Ref<SceneObject> marker;
    float push;
};

/// Moves `target` towards the swing's marker, easing in afresh whenever that changes.
void follow(const Swing& swing, SceneObject& target, int& state, float& ramp, float speed, const Curve& easing) {
    // The exchange stores the new state and yields the old one, so any change of direction puts
    // the ramp back to 0 and the target does not set off at full speed.
    if (swing.state != std::exchange(state, swing.state)) ramp = 0;
    ramp = moveTowards(ramp, 1, deltaTime());
    // The ramp takes one second to fill. With push 1, speed 6, a linear curve and a step of 0.02
    // seconds, the target covers 0.06 of the remaining way at half ramp and 0.12 at full ramp.
    const float share = swing.push * speed * easing.evaluate(ramp) * deltaTime();
    target.setPosition(lerp(target.position(), swing.marker->position(), share));
}

}  // namespace

void camSystem::onFirstRun() {
    booster_ = object().get<VehicleBooster>();
    inputs_ = object().get<VehicleInputs>();
    listenTo(*inputs_, *this);
    VehicleDamage& damage = *object().get<VehicleDamage>();
    damage.VehicleExplosionAction.subscribe(*this, &camSystem::VehicleExplosion);
    damage.VehicleRespawnPart2.subscribe(*this, &camSystem::ResetCamera);
}

bool camSystem::bInitCamSystem() {
    // All rigs with this player's number follow the vehicle, but `cam_Follow` keeps the last one,
    // and only that one plays the explosion effect.
    for (const Ref<Cam_Follow>& rig : Cam_Follow::rigsOf(playerNumber())) {
        rig->follow(object());
        cam_Follow = rig;
        centreTargets();
    }
    return finishInit();
}

void camSystem::onPhysicsStep() {
    if (!isRunning() || !b_MoveAvailable || vehicleInfo->b_IsRespawn) return;
    if (!vehicleInfo->b_IsVehicleAvailableToMove || !vehicleInfo->b_IsPlayerInputAvailable) return;
    if (!isComputerFlown()) {
        swingSideways();
        swingVertically();
    }
    slideWithBoost();
}

void camSystem::swingSideways() {
    // With no direction held the target returns to the centre at full push, as there is no input
    // value to scale it.
    Swing swing{0, PosCenter, 1};
    if (b_Right) swing = {2, PosRight, inputs_->ReturnRightInputValue()};
    // Tested last, so left wins when both directions are held; up wins over down in the same way
    // below.
    if (b_Left) swing = {1, PosLeft, inputs_->ReturnLeftInputValue()};
    follow(swing, *PosCamTarget, LRState, LRRotSpeed, speedLR, animCurvesmoothLR);
}

void camSystem::swingVertically() {
    Swing swing{0, PosCenterUD, 1};
    if (b_Down) swing = {2, PosDown, inputs_->ReturnDownInputValue()};
    if (b_Up) swing = {1, PosUp, inputs_->ReturnUpInputValue()};
    follow(swing, *PosCamTargetUD2, UDState, upDownRotSpeed, speedUD, animCurvesmoothupDown);
}

void camSystem::slideWithBoost() {
    if (!camFollowThisObj || !camFollowThisObjBoost || !camFollowThisObjNoBoost) return;
    const SceneObject& goal = booster_ && booster_->b_Booster ? *camFollowThisObjBoost : *camFollowThisObjNoBoost;
    // Works in local positions, so the vehicle's own motion does not count. Goals 3 units apart
    // take 2 seconds at this speed.
    camFollowThisObj->setLocalPosition(
        moveTowards(camFollowThisObj->localPosition(), goal.localPosition(), kBoostSlideSpeed * deltaTime()));
}

void camSystem::centreTargets() {
    // With the states at 0, a direction still held at the next step counts as a change and eases
    // in from the start.
    LRState = UDState = 0;
    PosCamTarget->setPosition(PosCenter->position());
    PosCamTargetUD2->setPosition(PosCenterUD->position());
    if (camFollowThisObj && camFollowThisObjNoBoost) {
        camFollowThisObj->setLocalPosition(camFollowThisObjNoBoost->localPosition());
    }
}

void camSystem::VehicleExplosion() {
    b_MoveAvailable = false;
    eventExplosion.raise();
}

void camSystem::ResetCamera() {
    if (isHuman()) startRoutine(recentreOnceFlying());
}

Routine camSystem::recentreOnceFlying() {
    b_MoveAvailable = false;
    co_await until([&] { return vehicleInfo->isFlying(); });
    // Centred before movement is allowed again, so the first step starts from the middle and not
    // from where the targets stood at the explosion.
    centreTargets();
    b_MoveAvailable = true;
}

void camSystem::CameraFxExplosion() {
    // Sequence 0 of the rig's effects is the one for an explosion.
    if (cam_Follow && cam_Follow->cameraFx && isHuman()) cam_Follow->cameraFx->play(0);
}
