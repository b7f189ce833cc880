/*
 * Lets the pointer move the object first and then turns it about a fixed point, so after a drag
 * the circling goes on from the new place.
 */
#include "career/props/RotateAround.h"

#include "career/props/ScenePointer.h"
#include "engine/render/Camera.h"

REGISTER(RotateAround) {
    FIELDS(target, speedMod, multiplayer);
}

namespace {

constexpr float kDegreesPerSecond = 20;
constexpr float kDraggedMultiplier = 2;

}  // namespace

void RotateAround::checkData() const {
    if (!target) throw DataError("a RotateAround needs its target");
}

void RotateAround::onFirstRun() {
    point = target->position();
    object().lookAt(point);
}

void RotateAround::onUpdate() {
    followDrag();
    object().rotateAround(point, kUp, kDegreesPerSecond * speedMod * multiplayer * deltaTime());
}

void RotateAround::followDrag() {
    const ScenePointer pointer = ScenePointer::now();
    // Only a press tests what lies under the pointer. The hold then lasts until release, even if
    // the pointer slips off.
    isHeld_ = pointer.wentDown ? pointer.isOver(object()) : isHeld_ && !pointer.wentUp;
    const Ref<Camera> camera = isHeld_ ? Camera::main() : nullptr;
    if (!camera) return;
    // The depth at the press is kept for the whole drag.
    if (pointer.wentDown) screenPoint = camera->worldToScreen(object().position());
    const Vec3 underPointer = camera->screenToWorld({pointer.position, screenPoint.z});
    // Keeps the grabbed spot under the pointer, so the object does not jump.
    if (pointer.wentDown) offset = object().position() - underPointer;
    object().setPosition(underPointer + offset);
    multiplayer = kDraggedMultiplier;
}
