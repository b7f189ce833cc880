#pragma once

#include "core/Game.h"

class MoveFarword;

/// Keeps a mover within the level: it sets off the way its object faces, and makes a half turn at the end of each leg.
class Patrol : public Component {
public:
    Ref<MoveFarword> mover;
    /// Metres. Without a leg it flies a circle.
    float leg = 0;
    /// Metres; negative turns to the left.
    float radius = 100;

protected:
    void onCreate() override;
    void onPhysicsStep() override;

private:
    float firstHeading_ = 0;
    float travelled_ = 0;
};
