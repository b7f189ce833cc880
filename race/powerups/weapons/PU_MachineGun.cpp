/*
 * Fires the gun for players and computer pilots alike from one count of bullets.
 * `InitMachineGunPowerUp` must come first, as firing needs the system that it stores;
 * `MachineGunRoutine` then runs a stream or a burst, both through `fire`. The availability flag
 * keeps a second routine out between shots, and `ResetMachineGun` raises it again and tells a
 * running stream to stop. The victim is read from the detector at each shot.
 */
#include "race/powerups/weapons/PU_MachineGun.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/graphics/Image.h"
#include "race/powerups/weapons/PowerUpsAIDetectVehicle.h"
#include "vehicles/camera/Cam_Follow.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {
constexpr int kShotsInABurst = 4;
const LockWarning kGunWarning{160, {1, 0, 0, 0.55F}};
const Color kLocked{1, 0, 0, 1};
const Color kUnlocked{1, 1, 1, 1};
}  // namespace

REGISTER(PU_MachineGun) {
    FIELDS(DetectVehicleFront, refHowManyBullet, refHowManyBulletAI, fireRate, listParticles, ShootMethods,
           aPlaneLocked, aClipMachineGun, aVolumeMachineGun, aClipMachineGunHit, aVolumeMachineGunHit, imTarget,
           listUIBullet, ignoreObjsList);
}

void PU_MachineGun::InitMachineGunPowerUp(bool b_AI, Ref<AudioSource> aSourcePowerUps, PowerUpsSystem& powerUpsSystem) {
    howManyBullet = b_AI ? refHowManyBulletAI : refHowManyBullet;
    if (!std::exchange(b_IsInitDone, true)) {
        system_ = powerUpsSystem;
        aSourceMachineGun = aSourcePowerUps;
        // Must follow the assignment of `system_`, because a player's detector comes from that
        // system's camera rig. This first call leaves the widgets hidden.
        setUp(b_AI);
    } else if (!b_AI) {
        if (imTarget) imTarget->object().setActive(true);
        showAmmo(listUIBullet, howManyBullet);
    }
}

void PU_MachineGun::setUp(bool b_AI) {
    if (b_AI) return;
    hideWidgets();
    if (const Ref<Cam_Follow> rig = system_->playerRig()) DetectVehicleFront = rig->EnemyDetector_01_Front;
}

Ref<PowerUpsSystem> PU_MachineGun::target() const {
    return DetectVehicleFront ? DetectVehicleFront->target() : nullptr;
}

void PU_MachineGun::MachineGunTarget(const std::vector<Ref<SceneObject>>& listObjToIgnore) const {
    if (!imTarget || !DetectVehicleFront) return;
    const Ref<SceneObject> hull = DetectVehicleFront->currentPlaneDetected;
    if (!hull) {
        imTarget->color = kUnlocked;
    } else if (!contains(listObjToIgnore, hull) && imTarget->color != kLocked) {
        imTarget->color = kLocked;
        if (aPlaneLocked && !aPlaneLocked->isPlaying()) aPlaneLocked->play();
    }
}

Routine PU_MachineGun::MachineGunRoutine(bool b_AI) {
    if (!b_Is_MachineGun_Available) co_return;
    b_StopTheRoutine = false;
    if (b_AI) {
        co_await burst();
    } else {
        co_await stream();
    }
    if (howManyBullet == 0) ResetMachineGun(b_AI);
}

Routine PU_MachineGun::stream() {
    // A quick second press starts a new stream while this one is between two shots.
    const int number = ++streamsStarted_;
    while (canFire() && !b_StopTheRoutine) {
        fire();
        showAmmo(listUIBullet, howManyBullet);
        b_Is_MachineGun_Available = false;
        co_await unpausedSeconds(fireRate);
        // The stop flag cannot end this stream, as the new press has cleared it. Stream 1 wakes to
        // find the count at 2, and leaves without touching the availability that stream 2 now
        // controls.
        if (number != streamsStarted_) co_return;
        b_Is_MachineGun_Available = true;
    }
}

Routine PU_MachineGun::burst() {
    const Ref<PowerUpsSystem> locked = target();
    if (!isExposed(locked)) co_return;
    b_Is_MachineGun_Available = false;
    const bool wasAllowed = mayBeAttacked(locked);
    co_await lockOn(locked, kGunWarning);

    // A shield, or a lock-on too many from another pilot, calls off the rest of the burst.
    const auto isOn = [&] { return wasAllowed && mayBeAttacked(locked) && canFire() && target(); };
    // Asked before each shot, so a load of 10 bullets gives bursts of 4, 4 and 2 if nothing cuts
    // them short. The detector may hold another vehicle by then, and `fire` hits whichever it
    // holds.
    for (int shot = 0; shot < kShotsInABurst && isOn(); ++shot) {
        fire();
        co_await unpausedSeconds(fireRate);
    }
    b_Is_MachineGun_Available = true;
}

/// The gun goes with an explosion or another pickup, whatever it was doing.
bool PU_MachineGun::canFire() const {
    return howManyBullet > 0 && system_->holds(PowerUpId::kMachineGun);
}

void PU_MachineGun::fire() {
    const Ref<PowerUpsSystem> victim = target();
    aimMuzzles(victim);
    ShootMethods.raise();
    if (aSourceMachineGun) aSourceMachineGun->playOneShot(aClipMachineGun, aVolumeMachineGun);
    --howManyBullet;
    // A shot without a target still costs a bullet.
    if (!victim) return;
    strike(system_, *victim,
           {PowerUpId::kMachineGun, VehicleDamage::kBulletDamage, -1, aClipMachineGunHit, aVolumeMachineGunHit});
}

void PU_MachineGun::aimMuzzles(Ref<PowerUpsSystem> victim) const {
    for (const Ref<ParticleSystem>& muzzle : listParticles) {
        // Clears the turn left by the last shot, so that without a target the muzzles do not keep
        // pointing at the old one.
        muzzle->object().setLocalRotation({});
        if (victim) muzzle->object().lookAt(victim->object().position());
    }
}

void PU_MachineGun::ResetMachineGun(bool b_AI) {
    b_Is_MachineGun_Available = b_StopTheRoutine = true;
    // While bullets are left the widgets stay, so the next stream finds them showing.
    if (howManyBullet == 0 && !b_AI) hideWidgets();
}

void PU_MachineGun::hideWidgets() const {
    if (imTarget) imTarget->object().setActive(false);
    hideAmmoBar(listUIBullet);
}

}  // namespace QX::Generics
