#include "career/enemies/EnemyRocketHandler.h"

REGISTER(EnemyRocketHandler) {
    FIELDS(missileStartPoint, missile);
    METHODS(UpdateMissileTransform);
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
