/*
 * Builds one pointer state from touch or mouse, and tests it against the scene with a line cast
 * from the camera through that screen position.
 */
#include "career/props/ScenePointer.h"

#include "engine/input/Input.h"
#include "engine/physics/Casts.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/HitTest.h"

ScenePointer ScenePointer::now() {
    if (input().touches().empty()) {
        return {input().pointer(), input().pointerDelta(), input().axisWentDown("Fire1"), input().axisWentUp("Fire1")};
    }
    const Touch& touch = input().touches().front();
    return {touch.position, touch.delta, touch.phase == TouchPhase::Began, touch.isOver()};
}

bool ScenePointer::isOver(const SceneObject& target) const {
    const Ref<Camera> camera = Camera::main();
    if (!camera || objectAt(position)) return false;
    // The far clip distance serves as the depth, so the line reaches to the end of what the camera
    // draws.
    const auto hit = castLine(camera->object().position(), camera->screenToWorld({position, camera->farClip}));
    return hit && hit->collider->object().isInside(target);
}
