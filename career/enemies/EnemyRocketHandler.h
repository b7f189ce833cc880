#pragma once

#include "core/Game.h"

/// Launches an enemy's one missile again and again, at a fixed rhythm.
class EnemyRocketHandler : public Component {
public:
    Ref<SceneObject> missileStartPoint;
    Ref<SceneObject> missile;

    void UpdateMissileTransform();

protected:
    void onEnable() override;
    void onDisable() override;
};

/// Keeps a gun turned to the player's aircraft, about the vertical.
class GunLayer : public Component {
public:
    /// Degrees a second.
    float turnRate = 90;

protected:
    void onUpdate() override;
};
