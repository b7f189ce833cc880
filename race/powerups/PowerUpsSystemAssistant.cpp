/*
 * Connects the power-up system's calls to the vehicle's weapons. A pickup sets up its weapon and
 * announces it as held; after that each frame goes to a player or a pilot branch chosen by id.
 * Players act on the key flags, pilots on life, targets and the ray result that the system has
 * stored. Both end by giving the power-up up, which sets the held id back to `kNone` and so stops
 * the calls.
 */
#include "race/powerups/PowerUpsSystemAssistant.h"

#include "engine/render/effects/ParticleSystem.h"
#include "vehicles/booster/VehicleBooster.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {

/// Below this a computer pilot uses its repair at once.
constexpr int kCriticalLife = 3;

/// True once for each press of the key.
bool takePress(PowerUpsSystem& system) {
    // The exchange runs only while the key is down, so an idle frame does not mark the press as
    // used. In the first frame of a press it finds false and sets true, in the next it finds true,
    // and the release clears both flags.
    return system.b_IsKeyPressedDown && !std::exchange(system.b_IsKeyPressed, true);
}

void giveUp(PowerUpsSystem& system) {
    system.NewPowerUp(PowerUpId::kNone);
}

}  // namespace

REGISTER(PowerUpsSystemAssistant) {
    FIELDS(puRepair, puMachineGun, puShield, puMine, pu_Missile);
    METHODS(BulletParticles);
}

// Repair, shield and booster need nothing here, so their ids fall through.
void PowerUpsSystemAssistant::InitPowerUp(PUInfo info) {
    PowerUpsSystem& system = info.powerUpsSystem;
    // Called at the vehicle's init too, when no computer pilot is on yet.
    const bool isAI = !system.isPlayerFlown();
    if (info.ID == PowerUpId::kMachineGun) puMachineGun.InitMachineGunPowerUp(isAI, system.aSourcePowerUps, system);
    if (info.ID == PowerUpId::kMine) puMine.InitMinePowerUp(isAI, system);
    if (info.ID == PowerUpId::kMissile) pu_Missile.InitMissilePowerUp(isAI, system);
}

// A booster is used up on contact: it is switched on and given up at once, so it never reaches the
// update methods. For the others `NewPowerUp` comes last, so listeners hear of the weapon after it
// has been set up.
void PowerUpsSystemAssistant::OnTriggerEnterPowerUp(PUInfo info) {
    if (info.ID == PowerUpId::kBooster) {
        info.powerUpsSystem.vehicleBooster->B_EnableBoosterPowerUp();
        return giveUp(info.powerUpsSystem);
    }
    if (info.ID == PowerUpId::kShield) puShield.InitShieldPowerUp();
    InitPowerUp(info);
    info.powerUpsSystem.NewPowerUp(info.ID);
}

void PowerUpsSystemAssistant::BulletParticles() {
    for (const Ref<ParticleSystem>& muzzle : puMachineGun.listParticles) muzzle->play();
}

void PowerUpsSystemAssistant::repair(PowerUpsSystem& system) const {
    puRepair.RepairVehicle(object(), system.aSourcePowerUps);
    giveUp(system);
}

void PowerUpsSystemAssistant::raiseShield(PowerUpsSystem& system) {
    startRoutine(
        puShield.ShieldForceFieldRoutine(system.aSourcePowerUps, system.vehicleDamage, puShield.shieldDuration));
}

// The branches test the copy in `info.ID`, not what is held, so a branch that gives the power-up
// up cannot cause a later one to run in the same frame. Repair can use the raw key flag because it
// ends the holding at once.
void PowerUpsSystemAssistant::PlayerUpdatePowerUp(PUInfo info) {
    PowerUpsSystem& system = info.powerUpsSystem;
    if (info.ID == PowerUpId::kRepair && system.b_IsKeyPressedDown) repair(system);
    if (info.ID == PowerUpId::kMachineGun) playerMachineGun(system);
    if (info.ID == PowerUpId::kShield) playerShield(system);
    if (info.ID == PowerUpId::kMine) playerMine(system);
    if (info.ID == PowerUpId::kMissile) playerMissile(system);
}

// After a release `b_IsKeyPressedUp` stays set until the next press, so the reset is repeated in
// each frame between bursts. Just after a pickup both flags are clear, and neither branch runs.
void PowerUpsSystemAssistant::playerMachineGun(PowerUpsSystem& system) {
    puMachineGun.MachineGunTarget(puMachineGun.ignoreObjsList);
    if (takePress(system)) startRoutine(puMachineGun.MachineGunRoutine(false));
    if (system.b_IsKeyPressedUp && !system.b_IsKeyPressed) puMachineGun.ResetMachineGun(false);
    if (puMachineGun.howManyBullet == 0) giveUp(system);
}

// The power-up is given up in the frame of the press, while the routine goes on with the shield.
// If a shield is already up, no second routine is started.
void PowerUpsSystemAssistant::playerShield(PowerUpsSystem& system) {
    if (!system.b_IsKeyPressedDown) return;
    if (!puShield.b_IsShieldActivated) raiseShield(system);
    giveUp(system);
}

// Each press lays one mine, and the power-up stays held until the count is 0.
void PowerUpsSystemAssistant::playerMine(PowerUpsSystem& system) {
    if (!takePress(system)) return;
    puMine.InstantiateMinePrefab(system.aSourcePowerUps, *this);
    if (puMine.currentMineNumber == 0) giveUp(system);
}

// Targets are shown in every frame of holding, not just on a press. One press spends the whole
// power-up.
void PowerUpsSystemAssistant::playerMissile(PowerUpsSystem& system) {
    pu_Missile.DisplayUIMissileTargets(system.playerNumber());
    if (!takePress(system)) return;
    startRoutine(pu_Missile.InstantiateMissilePrefabRoutine(system.aSourcePowerUps, system.playerNumber()));
    giveUp(system);
}

void PowerUpsSystemAssistant::AIUpdatePowerUp(PUInfo info) {
    PowerUpsSystem& system = info.powerUpsSystem;
    if (info.ID == PowerUpId::kRepair) pilotRepair(system);
    if (info.ID == PowerUpId::kMachineGun) pilotMachineGun(system);
    if (info.ID == PowerUpId::kShield) pilotShield(system);
    if (info.ID == PowerUpId::kMine) pilotMine(system);
    if (info.ID == PowerUpId::kMissile) pilotMissile(system);
}

// With 2 life the repair is used at once; with 3 or more it waits until the ray meets the next
// pickup, when holding it longer would gain little.
void PowerUpsSystemAssistant::pilotRepair(PowerUpsSystem& system) const {
    if (system.vehicleDamage->lifePoints < kCriticalLife || system.b_IsPowerUpDetected) repair(system);
}

void PowerUpsSystemAssistant::pilotMachineGun(PowerUpsSystem& system) {
    if (puMachineGun.b_Is_MachineGun_Available && isExposed(puMachineGun.target())) {
        startRoutine(puMachineGun.MachineGunRoutine(true));
    }
    if (puMachineGun.howManyBullet <= 0) giveUp(system);
}

// The flag is read the other way round from `playerShield`. While it is false only the check runs;
// once it is set, a later frame raises the shield and gives the power-up up.
void PowerUpsSystemAssistant::pilotShield(PowerUpsSystem& system) {
    if (!puShield.b_IsShieldActivated) {
        return puShield.CheckAIEnabledShield(*system.vehicleDamage, system.b_IsPowerUpDetected);
    }
    raiseShield(system);
    giveUp(system);
}

// An empty count alone is not enough to give up; the mine must also have been activated.
void PowerUpsSystemAssistant::pilotMine(PowerUpsSystem& system) {
    if (puMine.currentMineNumber == 0 && puMine.b_IsMineActivated) return giveUp(system);
    puMine.CheckAIEnabledMine(system.aSourcePowerUps, system.b_IsPowerUpDetected, *this);
}

// Unlike a player, who gives up on the first press, a pilot keeps the power-up until no missile is
// left.
void PowerUpsSystemAssistant::pilotMissile(PowerUpsSystem& system) {
    if (pu_Missile.b_Is_Missile_Available && mayBeAttacked(pu_Missile.target())) {
        startRoutine(pu_Missile.MissileAIRoutine(system.aSourcePowerUps, system.playerNumber()));
    }
    if (pu_Missile.currentMissileNumber <= 0) giveUp(system);
}

}  // namespace QX::Generics
