/*
 * Finds the ground height at a point by asking each live `Ground` whose bounds hold it, edges
 * included, and keeping the highest answer.
 */
#include "engine/render/Ground.h"

#include "engine/scene/World.h"

namespace engine {

float groundHeightAt(float x, float z) {
    constexpr float kAbyss = -1000;
    float height = kAbyss;
    for (const Ground* ground : LiveList<Ground>::all()) {
        const Bounds bounds = ground->groundBounds();
        const bool isOver = x >= bounds.min.x && x <= bounds.max.x && z >= bounds.min.z && z <= bounds.max.z;
        if (isOver) height = std::max(height, ground->groundHeight(x, z));
    }
    return height;
}

}  // namespace engine
