/*
 * Looks up the camera when the filter is enabled and keeps it until the next enabling, so a change
 * of parent in between has no effect.
 */
#include "engine/render/ScreenFilter.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

bool ScreenFilter::appliesTo(const Camera& camera) const {
    return camera_ ? camera_.get() == &camera : camera.showsSky();
}

void ScreenFilter::onEnable() {
    camera_ = object().getInParents<Camera>();
    LiveList<ScreenFilter>::enter(*this);
}

void ScreenFilter::onDisable() {
    LiveList<ScreenFilter>::leave(*this);
}

}  // namespace engine
