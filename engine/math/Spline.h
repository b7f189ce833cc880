#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The uniform Catmull-Rom curve: at `p1` for a `t` of 0 and at `p2` for 1, pulled by the points on either side.
inline Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 squared = 2.F * p0 - 5.F * p1 + 4.F * p2 - p3;
    const Vec3 cubed = 3.F * (p1 - p2) + p3 - p0;
    return p1 + 0.5F * t * (p2 - p0 + t * (squared + t * cubed));
}

}  // namespace engine
