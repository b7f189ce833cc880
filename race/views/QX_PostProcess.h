#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// The strengths of a player's screen effects.
class QX_PostProcess : public Component {
public:
    float currentchromaticAberration = 0;
    float currentColorAdjustments = 0;
};

}  // namespace QX::Generics
