#pragma once

#include "race/powerups/weapons/PU_Defences.h"
#include "race/powerups/weapons/PU_MachineGun.h"
#include "race/powerups/weapons/PU_Mine.h"
#include "race/powerups/weapons/PU_Missile.h"

namespace QX::Generics {

/// A vehicle's weapons, and the handlers and change rules that its power-up system calls for them.
class PowerUpsSystemAssistant : public PowerUpHandler {
public:
    PU_Repair puRepair;
    PU_MachineGun puMachineGun;
    PU_Shield puShield;
    PU_Mine puMine;
    PU_Missile pu_Missile;

    void InitPowerUp(PUInfo info) override;
    void OnTriggerEnterPowerUp(PUInfo info) override;
    void PlayerUpdatePowerUp(PUInfo info) override;
    void AIUpdatePowerUp(PUInfo info) override;
    bool AllowToChangePowerUp(PUAllowChange change) override;
    // The HUD follows `NewPowerUpSelected`, and a weapon stops by itself once it is no longer held.
    void InitPowerUpUI(PUInfo /*info*/) override {}
    void DisablePowerUp(PUInfo /*info*/) override {}

    void BulletParticles();

private:
    void repair(PowerUpsSystem& system) const;
    void raiseShield(PowerUpsSystem& system);

    void playerMachineGun(PowerUpsSystem& system);
    void playerShield(PowerUpsSystem& system);
    void playerMine(PowerUpsSystem& system);
    void playerMissile(PowerUpsSystem& system);

    void pilotRepair(PowerUpsSystem& system) const;
    void pilotMachineGun(PowerUpsSystem& system);
    void pilotShield(PowerUpsSystem& system);
    void pilotMine(PowerUpsSystem& system);
    void pilotMissile(PowerUpsSystem& system);
};

}  // namespace QX::Generics
