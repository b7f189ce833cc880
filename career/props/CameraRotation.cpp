/*
 * Turns the target about the up axis every frame, and lets a drag that began on it add to the turn
 * and choose the direction.
 */
#include "career/props/CameraRotation.h"

#include "career/props/ScenePointer.h"
#include "engine/platform/Device.h"

REGISTER(CameraRotation) {
    FIELDS(target, rotateVehicleByDrag, rotateSpeed, rotateDir);
}

void CameraRotation::onUpdate() {
    if (!target) return;
    target->rotate(kUp * rotateSpeed * rotateDir * deltaTime());
    if (rotateVehicleByDrag) followDrag();
}

void CameraRotation::followDrag() {
    const ScenePointer pointer = ScenePointer::now();
    if (pointer.wentDown) {
        raycastTarget = pointer.isOver(*target);
    } else if (raycastTarget && pointer.wentUp) {
        // The half of the screen decides, not the drag's direction: at a width of 1000, x 300
        // gives 1 and 500 gives -1.
        rotateDir = pointer.position.x < static_cast<float>(device().screenSize.x) / 2 ? 1 : -1;
        raycastTarget = false;
    } else if (raycastTarget) {
        target->rotate(kUp * -pointer.delta.x);
    }
}
