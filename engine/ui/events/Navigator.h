#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Reads keys and gamepads for the interface: moves the selection, submits it and works shortcuts.
class Navigator {
public:
    void update();
    bool isUsingKeys() const { return usingKeys_; }

private:
    void noteDevice();
    bool isStepDue(Vec2 direction);
    void step(Vec2 direction);

    bool usingKeys_ = false;
    Vec2 heldDirection_;
    double nextRepeat_ = 0;
};

}  // namespace engine
