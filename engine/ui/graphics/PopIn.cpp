/*
 * Grows and fades its object in, from the real time at which it was last enabled.
 */
#include "engine/ui/graphics/PopIn.h"

#include "engine/reflect/Register.h"
#include "engine/scene/Clock.h"
#include "engine/ui/paint/Painter.h"

namespace engine {

REGISTER(PopIn) {
    BASE(Element);
    FIELDS(seconds, fromScale);
}

void PopIn::onEnable() {
    Element::onEnable();
    shownAt_ = realTime();
}

void PopIn::applyLook(Painter& painter) const {
    constexpr float kOvershoot = 1.7F;
    const float left = 1 - inverseLerp(0, seconds, static_cast<float>(realTime() - shownAt_));
    if (left <= 0 || seconds <= 0) return;
    // `left` runs from 1 to 0. At 1 the shortfall is 1; at 0.5 it is 0.25 * (1.35 - 1.7) =
    // -0.0875, a scale of 1.0175 by default.
    const float shortfall = left * left * ((kOvershoot + 1) * left - kOvershoot);
    painter.scaleAbout(bounds().centre(), 1 - (1 - fromScale) * shortfall);
    painter.state.alpha *= 1 - left * left;
}

}  // namespace engine
