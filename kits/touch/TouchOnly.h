#pragma once

#include "engine/Engine.h"

namespace kits {
using namespace engine;

/// Shows its children from a touch on the screen until a key or a gamepad is used.
class TouchOnly : public Component {
protected:
    void onEnable() override { onUpdate(); }
    void onUpdate() override;
};

}  // namespace kits
