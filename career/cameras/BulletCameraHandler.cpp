/*
 * Switches the picture between the aircraft's camera and one that follows the missile in the
 * static `target`. The last-enemy event starts the ride and a miss ends it. `target` must be set
 * before that event is raised, because it is read while the event is handled.
 */
#include "career/cameras/BulletCameraHandler.h"

#include "career/cameras/AirplaneCameraHandler.h"
#include "career/enemies/EnemyMissionHandler.h"
#include "kits/cameras/VirtualCamera.h"
#include "kits/tweens/Tweens.h"

REGISTER(BulletCameraHandler) {
    FIELDS(bulletFollowCamera, gameplayFollowCamera, rideOffset, impactOffset);
    METHODS(EnableBulletShotCamera, EnableBulletCam, MissileMissed);
}

void BulletCameraHandler::onCreate() {
    Instance = this;
}

void BulletCameraHandler::onEnable() {
    EnemyMissionHandler::lastEnemy().subscribe(*this, &BulletCameraHandler::EnableBulletShotCamera);
}

void BulletCameraHandler::onDisable() {
    EnemyMissionHandler::lastEnemy().unsubscribe(*this);
}

void BulletCameraHandler::standBack() {
    constexpr float kSeconds = 0.45F;
    // With the default offsets, a `part` of 0.5 puts the camera at (31, 23.75, -91.5) from the
    // missile.
    const auto move = [this](float part) { bulletFollowCamera->followOffset = lerp(rideOffset, impactOffset, part); };
    tween(*this, kSeconds, move, {.ease = Ease::outCubic});
}

void BulletCameraHandler::EnableBulletShotCamera() {
    // `standBack` leaves the offset at its far end, so each ride starts by resetting it.
    bulletFollowCamera->followOffset = rideOffset;
    UpdateTarget();
    AirplaneCameraHandler::Instance->DisableAllStartTimelines();
    EnableBulletCam(true);
}

void BulletCameraHandler::UpdateTarget() {
    if (target) bulletFollowCamera->follow = bulletFollowCamera->lookAt = target;
}

void BulletCameraHandler::EnableBulletCam(bool status) {
    bulletFollowCamera->object().setActive(status);
    gameplayFollowCamera->object().setActive(!status);
}
