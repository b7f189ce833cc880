#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A sea to the horizon at its object's height, with shallows and surf wherever ground rises out of it.
/// It only shows: what is to hit it needs a collider as well.
class Water : public Component {
public:
    Color deep{0.04F, 0.42F, 0.76F};
    Color shallow{0.2F, 0.85F, 0.82F};
    Color foam{1, 1, 1};
    /// Metres of depth over which `shallow` turns into `deep`.
    float shallowDepth = 22;

    static Ref<Water> current();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
