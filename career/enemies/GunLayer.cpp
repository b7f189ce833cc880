/*
 * Each frame turns the gun towards the aircraft by a limited step, at 90 degrees a second and 60
 * frames a second 1.5 degrees.
 */
#include "career/enemies/GunLayer.h"

#include "career/cameras/AirplaneCameraHandler.h"

REGISTER(GunLayer) {
    FIELDS(turnRate);
}

void GunLayer::onUpdate() {
    const Ref<SceneObject> aircraft =
        AirplaneCameraHandler::Instance ? AirplaneCameraHandler::Instance->airplane : nullptr;
    if (!aircraft) return;
    // Dropping the height difference keeps the gun level.
    const Quat wanted = lookRotation(projectOnPlane(aircraft->position() - object().position(), kUp));
    object().setRotation(rotateTowards(object().rotation(), wanted, turnRate * deltaTime()));
}
