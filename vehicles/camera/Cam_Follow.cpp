/*
 * Places a player's camera rig late in each frame, in the way that `CamState` picks. `follow`
 * binds the rig to a vehicle and subscribes it to that vehicle's input and damage events. The
 * input handlers only change `distance` and the chosen preset; `onLateUpdate` turns these into a
 * pose. An explosion clears `b_MoveAvailable`, which freezes the rig until the vehicle flies
 * again. The presets belong to the vehicle's `camSystem`, so `preset()` may be called only after
 * `bInitCamFollow` has found one.
 */
#include "vehicles/camera/Cam_Follow.h"

#include "race/flags/VehicleFlagManager.h"
#include "race/flags/VehicleFlagOnCam.h"
#include "race/powerups/weapons/PowerUpsAIDetectVehicle.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/camera/CameraFx.h"
#include "vehicles/damage/VehicleDamage.h"
#include "vehicles/input/VehicleInputs.h"

namespace QX::Generics {

REGISTER(Cam_Follow) {
    FIELDS(playerID, CamState, currentCamSelecected, refCamPosFreeMode, camDampAfterRace, Grp_EnemyDetector,
           EnemyDetector_01_Front, EnemyDetector_02_Back, cameraFx);
    METHODS(bInitCamFollow, CameraMode, ChooseNewCamPosFreeMode, InitCamViewAfterRace);
}

std::vector<Ref<Cam_Follow>> Cam_Follow::rigsOf(int player) {
    std::vector<Ref<Cam_Follow>> rigs = findComponents<Cam_Follow>();
    std::erase_if(rigs, [&](const Ref<Cam_Follow>& rig) { return rig->playerID != player; });
    return rigs;
}

void Cam_Follow::follow(const SceneObject& body) {
    joinVehicleOf(body);
    bInitCamFollow();
}

bool Cam_Follow::bInitCamFollow() {
    // Once `camSystem_` is set, a repeated call skips this block: the events are not subscribed to
    // twice and the player's choice of preset is kept.
    if (vehicleInfo && !camSystem_) {
        camSystem_ = vehicleInfo->object().get<camSystem>();
        vehicleFlagOnCam = object().get<VehicleFlagOnCam>();
        subscribeToVehicle(vehicleInfo->object());
        SelectPreset(currentCamSelecected);
    }
    return finishInit();
}

void Cam_Follow::subscribeToVehicle(const SceneObject& body) {
    VehicleInputs& inputs = *body.get<VehicleInputs>();
    inputs.AccelerationButtonPressed.subscribe(*this, &Cam_Follow::AccelerationButtonPressed);
    inputs.AccelerationButtonUp.subscribe(*this, &Cam_Follow::AccelerationButtonUp);
    inputs.CameraViewButtonDown.subscribe(*this, &Cam_Follow::CameraViewButtonDown);
    VehicleDamage& damage = *body.get<VehicleDamage>();
    damage.VehicleExplosionAction.subscribe(*this, &Cam_Follow::VehicleExplosion);
    damage.VehicleRespawnPart2.subscribe(*this, &Cam_Follow::ResetCamera);
}

bool Cam_Follow::CameraMode(int newCameraMode) {
    CamState = newCameraMode;
    return true;
}

void Cam_Follow::InitCamViewAfterRace(Ref<SceneObject> camPos) {
    refCamViewAfterTheRacePos = camPos;
    CamState = kAfterRaceMode;
}

const camSystem::CamPreset& Cam_Follow::preset() const {
    return camSystem_->camPresetList.at(currentCamSelecected);
}

void Cam_Follow::SelectPreset(int whichPreset) {
    currentCamSelecected = whichPreset;
    refDistance = preset().distance;
    // With distance 10 and accelerationDistance 2, a smooth preset starts at 11, halfway between
    // the two distances the acceleration handlers aim for, and any other starts at 12.
    distance = refDistance + preset().accelerationDistance * (preset().bSmoothTransition ? 0.5F : 1);
}

void Cam_Follow::AccelerationButtonPressed() {
    if (!vehicleInfo->b_IsPlayerInputAvailable) return;
    // A call covers only one frame's share of the way, so the distance closes in over repeated
    // calls: from 12 to 10 at speed 3 takes about 0.67 seconds.
    distance = moveTowards(distance, refDistance, preset().speedToReachDefaultDistance * unpausedDeltaTime());
}

void Cam_Follow::AccelerationButtonUp() {
    if (!vehicleInfo->b_IsPlayerInputAvailable) return;
    // A vehicle that cannot move draws the camera in to `refDistance`, as if the button were held.
    if (!vehicleInfo->b_IsVehicleAvailableToMove) return AccelerationButtonPressed();
    const float change = preset().speedToReachAccelerationDistance * unpausedDeltaTime();
    distance = moveTowards(distance, refDistance + preset().accelerationDistance, change);
}

void Cam_Follow::CameraViewButtonDown() {
    if (!vehicleInfo->b_IsVehicleAvailableToMove || isGamePaused()) return;
    // After the last preset comes the first: with three presets, index 2 is followed by 0. The
    // distance is set at once, not eased.
    SelectPreset(wrapIndex(currentCamSelecected + 1, countOf(camSystem_->camPresetList)));
}

void Cam_Follow::VehicleExplosion() {
    b_MoveAvailable = false;
    // `placeFlags` does not run while the rig is frozen, so the flags have to be turned off here.
    if (vehicleFlagOnCam && isHuman()) vehicleFlagOnCam->DisableAllFlags(playerID);
}

void Cam_Follow::ResetCamera() {
    startRoutine(unfreezeOnceFlying());
}

Routine Cam_Follow::unfreezeOnceFlying() {
    // `VehicleDamage` raises `VehicleRespawnPart2` before it lets the vehicle move again, so the
    // rig waits for flight instead of unfreezing at once.
    co_await until([&] { return vehicleInfo->isFlying(); });
    b_MoveAvailable = true;
}

void Cam_Follow::onLateUpdate() {
    if (!b_MoveAvailable || !isReady()) return;
    if (CamState == kFreeMode && refCamPosFreeMode) object().setPose(*refCamPosFreeMode);
    if (CamState == kVehicleMode && preset().targetLookAt) placeBehindVehicle();
    if (CamState == kAfterRaceMode && refCamViewAfterTheRacePos) placeAfterRace();
    placeFlags();
}

void Cam_Follow::placeBehindVehicle() {
    const SceneObject& followed = *preset().followTargetPos;
    object().setPosition(followed.position() - followed.forward() * distance);
    if (preset().b_IsCamRotationLocked) {
        object().setRotation(preset().targetLookAt->rotation());
    } else {
        object().lookAt(preset().targetLookAt->position());
    }
}

void Cam_Follow::placeAfterRace() {
    object().setPosition(refCamViewAfterTheRacePos->position());
    // Measured from the position set just above, so the order matters. Projecting the sight line
    // onto the horizontal plane drops the height difference, and the camera turns without tilting
    // up or down.
    const Vec3 sight = refCamViewAfterTheRacePos->child(0).position() - object().position();
    const Quat level = lookRotation(projectOnPlane(sight, kUp));
    // Covers a share of the remaining angle: with damping 3 and a frame of 0.02 seconds that is
    // 0.06, so the turn slows as it nears its goal.
    object().setRotation(slerp(object().rotation(), level, camDampAfterRace * deltaTime()));
}

void Cam_Follow::placeFlags() {
    const Ref<VehicleFlagManager> flags = VehicleFlagManager::instance;
    if (vehicleFlagOnCam && flags && flags->bFlagAllowed && isHuman()) vehicleFlagOnCam->EnemyFlagPosition(playerID);
}

}  // namespace QX::Generics
