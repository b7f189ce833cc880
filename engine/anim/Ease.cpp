/*
 * Maps linear progress to eased progress, with both ends pinned to exactly 0 and 1 before a curve
 * is chosen.
 */
#include "engine/anim/Ease.h"

#include "engine/reflect/Register.h"

namespace engine {

REGISTER_ENUM(Ease, linear, in, out, inOut, outCubic, inBack, outBack, outElastic, outBounce, step);

namespace {

/// Overshoots by a tenth.
constexpr float kBackPull = 1.7F;
// The quarter swing puts the cosine at 0 when `t` is 1, so the ringing meets the pinned end
// without a jump.
constexpr float kElasticSwings = 3.25F;
constexpr float kElasticDecay = 6;
constexpr float kBounces = 3.5F;

float inBack(float t) {
    return t * t * ((kBackPull + 1) * t - kBackPull);
}

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::in:
            return t * t;
        case Ease::out:
            return 1 - left * left;
        case Ease::inOut:
            return smoothStep(t);
        case Ease::outCubic:
            return 1 - left * left * left;
        case Ease::inBack:
            return inBack(t);
        case Ease::outBack:
            // `inBack` turned end for end, so it overshoots past 1 instead of dipping below 0.
            return 1 - inBack(left);
        case Ease::outElastic:
            return 1 - std::exp(-kElasticDecay * t) * std::cos(2 * kPi * kElasticSwings * t);
        case Ease::outBounce:
            // Touches 1 wherever the cosine is 0, three times before the end; `t * sqrt(t)` makes
            // each bounce shorter than the last.
            return 1 - left * left * std::abs(std::cos(kPi * kBounces * t * std::sqrt(t)));
        case Ease::step:
            return 0;
        case Ease::linear:
            break;
    }
    return t;
}

}  // namespace engine
