/*
 * Moves the object straight up or down in the terrain's own space, with height 0 as the surface
 * wherever the land lies lower.
 */
#include "engine/render/terrain/OnGround.h"

#include "engine/render/terrain/HeightGrid.h"
#include "engine/render/terrain/Terrain.h"

namespace engine {

void OnGround::onCreate() {
    if (!terrain) terrain = findComponent<Terrain>();
    // Without a terrain the object stays put.
    if (!terrain) return;
    const Vec3 place = terrain->object().toLocal(object().position());
    const float land = terrain->grid().heightAt({place.x, place.z});
    object().setPosition(terrain->object().toWorld({place.x, std::max(land, 0.F) + height, place.z}));
}

REGISTER(OnGround) {
    FIELDS(terrain, height);
}

}  // namespace engine
