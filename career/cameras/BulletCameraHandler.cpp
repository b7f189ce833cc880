#include "career/cameras/BulletCameraHandler.h"

#include "career/cameras/AirplaneCameraHandler.h"
#include "kits/cameras/VirtualCamera.h"

REGISTER(BulletCameraHandler) {
    FIELDS(bulletFollowCamera, gameplayFollowCamera);
    METHODS(EnableBulletShotCamera, EnableBulletCam, MissileMissed);
}

void BulletCameraHandler::onCreate() {
    Instance = this;
}

void BulletCameraHandler::EnableBulletShotCamera() {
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
