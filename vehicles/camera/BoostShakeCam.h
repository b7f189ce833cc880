#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// On a player camera's parent: shakes it for as long as the player boosts, then eases it back.
class BoostShakeCam : public Component {
public:
    /// False while it shakes.
    bool b_ShakeEnable = true;
    Curve animCurveX;
    Curve animCurveY;
    float speedOn = 1;
    float speedOff = 1;
    float amplitudeX = 0.5F;
    float amplitudeY = 0.5F;
    bool loop = true;
    /// The phase, 0..1.
    float t = 0;

    /// Both may be called every frame.
    void ShakeStart();
    void ShakeStop();

private:
    Routine shake();
    Routine settle();
};

}  // namespace QX::Generics
