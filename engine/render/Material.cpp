/*
 * Registers `Material` with its fields, and the values of its two enums, through the engine's
 * macros.
 */
#include "engine/render/Material.h"

#include "engine/Engine.h"

namespace engine {

REGISTER_ENUM(Material::Blend, Opaque, Alpha, Additive);
REGISTER_ENUM(Material::Pattern, None, Stripes, Chevrons, Checks);

REGISTER(Material) {
    FIELDS(tint, paint, glow, gloss, rim, haze, blend, pattern, patternColor, patternSize, textureOffset);
}

}  // namespace engine
