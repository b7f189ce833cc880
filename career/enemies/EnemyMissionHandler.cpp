/*
 * A kill report adds to the count and raises a shared event, which the handler itself listens to
 * in order to mark the last enemy and complete the level. The events and the mark live in a
 * service, so static callers need no handler object.
 */
#include "career/enemies/EnemyMissionHandler.h"

#include "career/cameras/BulletCameraHandler.h"
#include "career/mission/GameplayHandler.h"

REGISTER(EnemyMissionHandler) {
    FIELDS(totalEnemies);
    METHODS(EnemyCountIncrease);
}

namespace {

struct Battle : Service {
    EnemyMissionHandler::EnemyKilled enemyKilled;
    EnemyMissionHandler::LastEnemy lastEnemy;
    bool isLastEnemy = false;
};

}  // namespace

EnemyMissionHandler::EnemyKilled& EnemyMissionHandler::enemyKilled() {
    return service<Battle>().enemyKilled;
}

EnemyMissionHandler::LastEnemy& EnemyMissionHandler::lastEnemy() {
    return service<Battle>().lastEnemy;
}

bool EnemyMissionHandler::isLastEnemy() {
    return service<Battle>().isLastEnemy;
}

void EnemyMissionHandler::onEnable() {
    service<Battle>().isLastEnemy = false;
    // A level with a single enemy has its last one from the start: 1 == 0 + 1.
    CheckIsLastEnemy();
    enemyKilled().subscribe(*this, &EnemyMissionHandler::CheckIsLastEnemy);
    enemyKilled().subscribe(*this, &EnemyMissionHandler::CheckIsAllEnemyKilled);
}

void EnemyMissionHandler::onDisable() {
    enemyKilled().unsubscribe(*this);
}

void EnemyMissionHandler::EnemyCountIncrease(int count) {
    enemyKilledCount += count;
    UpdateEnemies();
}

void EnemyMissionHandler::UpdateEnemies() {
    enemyKilled().raise();
}

void EnemyMissionHandler::CheckIsLastEnemy() {
    if (totalEnemies == enemyKilledCount + 1) service<Battle>().isLastEnemy = true;
}

void EnemyMissionHandler::CheckIsAllEnemyKilled() {
    if (enemyKilledCount < totalEnemies || !GameplayHandler::Instance) return;
    GameplayHandler::Instance->LevelCompleted();
    // Dropping the subscribers keeps later kill reports from completing the level twice.
    enemyKilled().clear();
}

void EnemyMissionHandler::ShootLastEnemy(Ref<SceneObject> target) {
    if (!isLastEnemy()) return;
    // Set before the event, since the missile camera reads it while handling the event.
    BulletCameraHandler::target = target;
    lastEnemy().raise();
}
