/*
 * Settles its target and looks for an aircraft among its parents once, then turns the target each
 * frame at a rate independent of frame length.
 */
#include "vehicles/aircraft/ObjectRotation.h"

#include "vehicles/aircraft/AirplaneController.h"

namespace QX::VYR {

REGISTER(ObjectRotation) {
    FIELDS(trans, speed);
}

void ObjectRotation::onFirstRun() {
    if (!trans) trans = object();
    airplaneController = object().getInParents<AirplaneController>();
}

void ObjectRotation::onUpdate() {
    if (!airplaneController || airplaneController->isUnderPower()) trans->rotate({0, 0, speed * unpausedDeltaTime()});
}

}  // namespace QX::VYR
