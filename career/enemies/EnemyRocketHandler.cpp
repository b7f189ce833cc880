#include "career/enemies/EnemyRocketHandler.h"

#include "career/cameras/AirplaneCameraHandler.h"

REGISTER(EnemyRocketHandler) {
    FIELDS(missileStartPoint, missile);
    METHODS(UpdateMissileTransform);
}

REGISTER(GunLayer) {
    FIELDS(turnRate);
}

namespace {

constexpr float kFirstLaunch = 8;
constexpr float kLaunchInterval = 10;

}  // namespace

void EnemyRocketHandler::onEnable() {
    callRepeating(kFirstLaunch, kLaunchInterval, "UpdateMissileTransform");
}

void EnemyRocketHandler::onDisable() {
    // Delayed calls outlast their object, and a wreck must not go on firing.
    cancelCalls();
}

void EnemyRocketHandler::UpdateMissileTransform() {
    if (!missile) return;
    missile->setPose(*missileStartPoint);
    missile->setActive(true);
}

void GunLayer::onUpdate() {
    const Ref<SceneObject> aircraft =
        AirplaneCameraHandler::Instance ? AirplaneCameraHandler::Instance->airplane : nullptr;
    if (!aircraft) return;
    const Quat wanted = lookRotation(projectOnPlane(aircraft->position() - object().position(), kUp));
    object().setRotation(rotateTowards(object().rotation(), wanted, turnRate * deltaTime()));
}
