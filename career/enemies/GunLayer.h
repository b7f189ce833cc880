#pragma once

#include "core/Game.h"

/// Keeps a gun turned to the player's aircraft, about the vertical.
class GunLayer : public Component {
public:
    /// Degrees a second.
    float turnRate = 90;

protected:
    void onUpdate() override;
};
