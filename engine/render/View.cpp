/*
 * Converts lengths to pixels; the least distance keeps a point at the eye from dividing by zero.
 */
#include "engine/render/View.h"

namespace engine {

float View::pixelsAt(Vec3 point, float metres) const {
    constexpr float kNearest = 0.01F;
    return metres * pixelScale / (orthographic ? 1 : std::max(glm::distance(point, position), kNearest));
}

}  // namespace engine
