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
