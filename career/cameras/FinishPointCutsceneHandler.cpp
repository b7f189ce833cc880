/*
 * Each time the object is enabled, this fetches the aircraft, aims the camera rig at it and then
 * applies the chosen changes to the aircraft itself. Each switch works on its own, and without an
 * aircraft nothing happens.
 */
#include "career/cameras/FinishPointCutsceneHandler.h"

#include "career/cameras/AirplaneCameraHandler.h"
#include "engine/physics/RigidBody.h"
#include "kits/cameras/ClearShot.h"
#include "kits/tweens/Tweens.h"
#include "vehicles/aircraft/AirplaneController.h"

REGISTER(FinishPointCutsceneHandler) {
    FIELDS(cinemachineClearShot, followPlayer, lookAtPlayer, resetCameraToPlayerPostion, resetCameraToPlayerRotation);
    FIELDS(disablePlayerController, killAllTween, changePlayerParent, changePlayerPosition, changePlayerRotation,
           newPlayerParent, newPlayerPosition, newPlayerRotation);
}

namespace {

constexpr float kClimbSlope = 0.1F;

/// With nobody at the controls, an aircraft that finished in a dive would go on into the ground.
void climbAway(QX::VYR::AirplaneController& aircraft) {
    // The heading is flattened first, so a dive of any angle becomes the same climb of about 5.7
    // degrees: (0, -0.6, 0.8) flattens to (0, 0, 1) and ends near (0, 0.1, 0.995).
    const Vec3 direction = normalized(normalized(projectOnPlane(aircraft.heading(), kUp)) + kUp * kClimbSlope);
    aircraft.rb->velocity = direction * glm::length(aircraft.rb->velocity);
    // The minus turns the object's forward axis against the direction of flight.
    aircraft.object().setRotation(lookRotation(-direction));
}

}  // namespace

void FinishPointCutsceneHandler::onEnable() {
    if (AirplaneCameraHandler::Instance) player = AirplaneCameraHandler::Instance->ReturnPlayer();
    if (!player) return;
    aimRig();
    takeAircraft();
}

void FinishPointCutsceneHandler::aimRig() const {
    ClearShot& rig = *cinemachineClearShot;
    if (followPlayer) rig.follow = player;
    if (lookAtPlayer) rig.lookAt = player;
    if (resetCameraToPlayerPostion) rig.object().setPosition(player->position());
    if (resetCameraToPlayerRotation) rig.object().setRotation(player->rotation());
}

void FinishPointCutsceneHandler::takeAircraft() const {
    auto& aircraft = *player->get<QX::VYR::AirplaneController>();
    if (disablePlayerController) {
        aircraft.setEnabled(false);
        climbAway(aircraft);
    }
    if (killAllTween) stopAllTweens();
    // The parent comes before the rotation below, which is local and so is measured from the new
    // parent.
    if (changePlayerParent) player->setParent(newPlayerParent);
    if (changePlayerPosition) {
        player->setPosition(newPlayerPosition->position());
        // This also cancels the speed that `climbAway` kept, so a relocated aircraft starts at
        // rest.
        aircraft.rb->velocity = {};
    }
    if (changePlayerRotation) {
        player->setLocalRotation(newPlayerRotation->localRotation());
        // Any bank left in this group would add to the new rotation.
        aircraft.Grp_MoveWithWings->setLocalRotation({});
    }
}
