/*
 * Holds a colour as four plain floats that can be compared, tinted by multiplication and blended.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

/// sRGB, each channel 0..1, alpha not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec3 rgb() const { return {r, g, b}; }
    Vec4 rgba() const { return {r, g, b, a}; }

    friend bool operator==(const Color&, const Color&) = default;
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

// Blends the stored sRGB values as they are, without going through linear light. A `t` of 1.5 acts
// as 1.
inline Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

}  // namespace engine
