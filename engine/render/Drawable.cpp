/*
 * Keeps each drawable in `LiveList<Drawable>` from being enabled until disabled.
 */
#include "engine/render/Drawable.h"

#include "engine/scene/World.h"

namespace engine {

void Drawable::onEnable() {
    LiveList<Drawable>::enter(*this);
}

void Drawable::onDisable() {
    LiveList<Drawable>::leave(*this);
}

}  // namespace engine
