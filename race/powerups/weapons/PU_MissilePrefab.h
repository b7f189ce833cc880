#pragma once

#include "core/idioms/Idioms.h"

namespace engine {
class RigidBody;
struct CastHit;
}  // namespace engine

namespace QX::Generics {

class PowerUpsSystem;
class VehicleDamage;

/// A missile: it slides out of its launcher, is released, homes and explodes. Its first child is its visible body.
class PU_MissilePrefab : public Component {
public:
    float lifeTime = 5;
    float explosionDuration = 3;
    Ref<SceneObject> Grp_Missile;
    Ref<SceneObject> Grp_Particle;
    Ref<SceneObject> objExplosion;

    /// Speeds on top of the launcher's: at the release, at most, and the gain in a second.
    float startSpeed = 0;
    float maxSpeedTarget = 100;
    float speedToReachMaxSpeed = 100;
    /// Degrees a second, and the gain in a second.
    float rotSpeed = 0;
    float speedToReachMaxRotSpeed = 100;
    /// It explodes once its heading, times the launcher's +z at the launch, is more than this: about 78 degrees off.
    float maxAngle = -0.2F;

    Asset<AudioClip> aClipMissileHit;
    float aVolumeMissileHit = 1;
    std::vector<Ref<SceneObject>> impactPosList;
    std::vector<LayerSlot> listLayersUsedBylayerMask;

    /// The body of the vehicle that it flies at.
    Ref<SceneObject> objTarget;
    bool bUnParent = false;
    bool b_ImpactWithOtherObject = false;

    /// `target` is any part of a vehicle; without one the missile flies straight.
    bool Init(Ref<SceneObject> target, PowerUpsSystem& launcher, int lifeCost);
    void DestroyMissile() { object().destroy(); }

private:
    void onFirstRun() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    bool isFlying() const;
    void takeLauncherSpeed();
    void release();
    void home();
    void checkImpacts();
    void meet(const CastHit& hit);
    void explodeAt(Vec3 point);
    Routine live();

    bool bInit = false;
    int lifeCost_ = 0;
    Ref<RigidBody> rb;
    Ref<PowerUpsSystem> launcher_;
    Ref<PowerUpsSystem> victim_;
    float startMagnitude = 0;
    float maxSpeedCurrent = 0;
    Vec3 startDirectionRef;
    LayerMask layerMask;
    std::vector<Vec3> lastPosList;
};

/// Marks the collider of a vehicle that missiles hit.
class MissileHitCollider : public Component {
public:
    Ref<VehicleDamage> vehicleDamage;
};

}  // namespace QX::Generics
