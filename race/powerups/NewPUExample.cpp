/*
 * Walks through the life of an added power-up: a pickup makes it the held one, the player's key
 * gives it up again, and the steps are logged.
 */
#include "race/powerups/NewPUExample.h"

#include "race/powerups/PowerUpsSystem.h"

namespace QX::Generics {

REGISTER(NewPUExample) {}

void NewPUExample::InitPowerUpUI(PUInfo /*info*/) {
    logInfo("PU Example -> Init all UI Power-up");
}

void NewPUExample::InitPowerUp(PUInfo /*info*/) {
    logInfo("PU Example -> UI Init the Power-up");
}

void NewPUExample::DisablePowerUp(PUInfo /*info*/) {
    logInfo("PU Example -> Rest the Power-up");
}

void NewPUExample::AIUpdatePowerUp(PUInfo /*info*/) {
    logInfo("PU Example -> AI: Update selected Power-up");
}

// Once the held id is `kNone`, the system stops calling this until the power-up is taken again.
void NewPUExample::PlayerUpdatePowerUp(PUInfo info) {
    if (info.powerUpsSystem.b_IsKeyPressedDown) info.powerUpsSystem.NewPowerUp(PowerUpId::kNone);
    logInfo("PU Example -> Player: Update selected Power-up");
}

void NewPUExample::OnTriggerEnterPowerUp(PUInfo info) {
    logInfo("PU Example -> OnTriggerEnter Power Up");
    info.powerUpsSystem.NewPowerUp(kId);
}

// Allows the change whatever the rule number, so one entry for this handler in the rule list is
// enough to let a pickup through.
bool NewPUExample::AllowToChangePowerUp(PUAllowChange /*change*/) {
    logInfo("PU Example -> Allow To Change Power Up");
    return true;
}

}  // namespace QX::Generics
