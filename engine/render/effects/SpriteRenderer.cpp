/*
 * Draws one quad per view, sized by the object's scale and by how near the viewer is.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {

REGISTER(SpriteRenderer) {
    FIELDS(shape, color, size, billboard, glow, shrinksWithin);
}

void SpriteRenderer::draw(DrawList& list) {
    const Vec2 half = size * Vec2(object().scale()) * shrinkNear(list.view(), object().position(), shrinksWithin) / 2.F;
    // Half the diagonal is the radius that holds the quad however it is turned, so one test serves
    // both kinds of facing.
    if (!list.view().frustum.sees(object().position(), glm::length(half))) return;
    const Quat facing = billboard ? list.view().rotation : object().rotation();
    list.sprites().addQuad(object().position(), facing * kRight * half.x, facing * kUp * half.y, shape, {color, glow});
}

}  // namespace engine
