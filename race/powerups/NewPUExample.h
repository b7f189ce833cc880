#pragma once

#include "race/powerups/PowerUpHandlers.h"

namespace QX::Generics {

/// The pattern for a further power-up. It only logs what it is asked to do.
class NewPUExample : public PowerUpHandler {
public:
    static constexpr int kId = 7;

    void InitPowerUpUI(PUInfo info) override;
    void InitPowerUp(PUInfo info) override;
    void DisablePowerUp(PUInfo info) override;
    void AIUpdatePowerUp(PUInfo info) override;
    void PlayerUpdatePowerUp(PUInfo info) override;
    void OnTriggerEnterPowerUp(PUInfo info) override;
    bool AllowToChangePowerUp(PUAllowChange change) override;
};

}  // namespace QX::Generics
