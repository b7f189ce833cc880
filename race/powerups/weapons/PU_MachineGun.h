#pragma once

#include "race/powerups/weapons/Strike.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace QX::Generics {

class PowerUpsAIDetectVehicle;

/// A vehicle's machine gun. Each bullet that leaves it while its detector has a target costs that target a life point.
class PU_MachineGun {
public:
    Ref<PowerUpsAIDetectVehicle> DetectVehicleFront;
    int howManyBullet = 20;
    int refHowManyBullet = 20;
    int refHowManyBulletAI = 10;
    float fireRate = 0.15F;  // seconds between shots
    /// False between two shots, and during a computer pilot's lock-on.
    bool b_Is_MachineGun_Available = true;

    /// The muzzles. Each is turned to the target at every shot.
    std::vector<Ref<ParticleSystem>> listParticles;
    SceneEvent<> ShootMethods;
    Ref<AudioSource> aPlaneLocked;
    Asset<AudioClip> aClipMachineGun;
    float aVolumeMachineGun = 1;
    Asset<AudioClip> aClipMachineGunHit;
    float aVolumeMachineGunHit = 1;

    /// A player's crosshair and bullet icons.
    Ref<Image> imTarget;
    AmmoIcons listUIBullet;
    /// Hulls for which the crosshair does not turn red.
    std::vector<Ref<SceneObject>> ignoreObjsList;

    /// The first call sets it up, and each later one reloads it.
    void InitMachineGunPowerUp(bool b_AI, Ref<AudioSource> aSourcePowerUps, PowerUpsSystem& powerUpsSystem);
    void MachineGunTarget(const std::vector<Ref<SceneObject>>& listObjToIgnore) const;
    /// A player's stream, until it is reset; or a computer pilot's lock-on and burst.
    Routine MachineGunRoutine(bool b_AI);
    void ResetMachineGun(bool b_AI);
    void hideWidgets() const;
    Ref<PowerUpsSystem> target() const;

private:
    void setUp(bool b_AI);
    Routine stream();
    Routine burst();
    bool canFire() const;
    void fire();
    void aimMuzzles(Ref<PowerUpsSystem> victim) const;

    Ref<PowerUpsSystem> system_;
    Ref<AudioSource> aSourceMachineGun;
    bool b_IsInitDone = false;
    bool b_StopTheRoutine = false;
    int streamsStarted_ = 0;
};

}  // namespace QX::Generics
