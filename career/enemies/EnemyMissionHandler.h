#pragma once

#include "core/Game.h"

/// Counts the kills of a level, marks the last enemy for the missile camera, and wins the mission when none is left.
class EnemyMissionHandler : public Component {
public:
    using EnemyKilled = Event<>;
    using LastEnemy = Event<>;

    int totalEnemies = 0;
    int enemyKilledCount = 0;

    /// Raised for every kill report.
    static EnemyKilled& enemyKilled();
    /// Raised when the last enemy is shot at.
    static LastEnemy& lastEnemy();
    static bool isLastEnemy();
    /// `target` is the missile.
    static void ShootLastEnemy(Ref<SceneObject> target);

    void EnemyCountIncrease(int count);
    void UpdateEnemies();
    void CheckIsLastEnemy();
    void CheckIsAllEnemyKilled();

protected:
    void onEnable() override;
    void onDisable() override;
};
