#pragma once

#include <span>

#include "engine/math/Color.h"

namespace engine {

/// Metres a second. An object that moves faster was put somewhere else, and leaves nothing along the way.
inline constexpr float kJumpSpeed = 1500;

/// The colour at `t`, 0..1, along evenly spaced colours; white when there are none.
inline Color colorAlong(std::span<const Color> colors, float t) {
    if (colors.empty()) return {};
    const float place = clamp01(t) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], glm::fract(place));
}

}  // namespace engine
