#pragma once

#include "engine/Engine.h"

namespace kits {

using namespace engine;

class Damageable;
class HomingMissile;

/// Locks on to the target nearest to its +z axis, and fires missiles from its launch points in turn.
class MissileLauncher : public Component {
public:
    int team = 0;
    /// Has a `HomingMissile` on its root.
    Asset<Template> missile;
    std::vector<Ref<SceneObject>> launchPoints;
    /// Both are seconds, and the next missile is ready after their sum.
    float fireRate = 0.3F;
    float reloadTime = 0.9F;
    float lockRange = 700;
    /// Degrees from the axis.
    float lockAngle = 20;
    float lockSeconds = 0.6F;
    /// What hides a target.
    LayerMask obstacles;

    SceneEvent<> locked, fired;
    /// These carry the missile. The first follows `fired` when the launcher was locked.
    Event<Ref<SceneObject>> firedAtTarget, missileHit, missileMissed;

    /// The one that it is locking on to, or has.
    Ref<Damageable> target() const { return target_; }
    /// 0..1.
    float lockProgress() const { return lockProgress_; }
    bool isLocked() const { return target_ && lockProgress_ >= 1; }
    bool isLoaded() const { return reloadLeft_ <= 0; }
    /// Does nothing while it reloads. Without a lock the missile flies straight.
    void fire();

    void checkData() const override;

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    float angleTo(const Damageable& candidate) const;
    bool canLock(const Damageable& candidate) const;
    Ref<Damageable> bestTarget() const;
    HomingMissile& launch();

    Ref<Damageable> target_;
    float lockProgress_ = 0;
    float reloadLeft_ = 0;
    std::size_t shots_ = 0;
};

}  // namespace kits
