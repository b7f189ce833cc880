#pragma once

#include "vehicles/base/VehicleComponent.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace QX::Generics {

class Path;

/// A vehicle's life points, its explosion, and its return in two steps to the nearest checkpoint of its own path.
class VehicleDamage : public VehicleComponent {
public:
    static constexpr int kBulletDamage = 0;
    static constexpr int kMissileDamage = 1;
    static constexpr int kMineDamage = 2;

    int lifePoints = 10;
    int refLifePoints = 0;
    bool b_Invincibility = false;
    float invincibilityDuration = 2;
    /// Set this before raising `VehicleExplosionAction`, or call `explodeAt`.
    Vec3 ImpactPosition;

    Vec3 respawnPoint;
    /// Its +z points along the track.
    Quat respawnRotation;
    int checkPointID = 0;
    float offsetDistanceMax = 50;

    Ref<SceneObject> objExplosion;
    Ref<AudioSource> aSourceExplosion;
    Ref<AudioSource> aSourceHit;
    Ref<ParticleSystem> damageParticle;
    SceneEvent<> CustomInit;

    /// The points that must not pass through anything on the layers of these slots.
    std::vector<Ref<SceneObject>> impactPosList;
    std::vector<LayerSlot> listLayersUsedBylayerMask;
    LayerMask layerMask;

    SceneEvent<> VehicleExplosionAction;
    SceneEvent<> VehicleRespawnPart1;
    SceneEvent<> VehicleRespawnPart2;
    /// Both carry the damage type.
    Event<int> VehicleLoseLife;
    Event<int> VehicleWinLife;

    bool bInitVehicleDamage();
    /// A negative `value` is damage.
    void LifeUpdate(int value, int whatTypeOfDammage, Asset<AudioClip> hitSound = {}, float hitVolume = 1);
    void explodeAt(Vec3 point);
    /// Shows and sounds an explosion there, with no respawn.
    void DestroyPlane(Ref<SceneObject> _impactPosition);
    void UpdateDamageParticleFx(int value);

    /// Lasts until `invincibilityDuration` after the detector group is active again.
    Routine InvincibiltyRoutine(Ref<SceneObject> Grp_EnemyDetector);
    /// Invincibility with no end. Turning it on also stops the weapons and shows the shield.
    void SetInvisibility(bool state);
    /// Sets off the mine that `inObj` belongs to, if any.
    void CheckMineCollision(Ref<SceneObject> inObj);

    /// Also sets `checkPointID` and `respawnRotation`.
    Vec3 GetClosestCheckpoint();
    Quat NewRotationAfterRespawn() const;
    Quat NewRotationAfterRespawnDist(float dist) const;

    /// The HUD reads the life by itself.
    void UILifeGaugeUpdate(int /*lifePoints*/) {}
    /// These two hand this component to its player's overlays.
    void InitBloodFx();
    void InitUIBulletDelegate();

    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

protected:
    void onFirstRun() override;
    void onUpdate() override;

private:
    void VDVehicleExplosion();
    void showExplosion(Vec3 point);
    Routine respawn();
    Ref<Path> ownTrack() const;
    float respawnDistanceAtStartLine(const Path& track) const;
    bool canCrash() const;
    void checkImpacts();
    template <class Overlay>
    void handToOverlays(void (Overlay::*init)(VehicleDamage&));

    /// Empty while the points have to be read afresh.
    std::vector<Vec3> lastPosList_;
};

}  // namespace QX::Generics
