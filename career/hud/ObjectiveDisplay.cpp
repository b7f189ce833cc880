#include "career/hud/ObjectiveDisplay.h"

#include "career/cameras/AirplaneCameraHandler.h"
#include "career/cameras/BulletCameraHandler.h"
#include "career/rules/MissionCourse.h"
#include "career/rules/Objective.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Text.h"
#include "kits/cameras/VirtualCamera.h"

REGISTER(ObjectiveDisplay) {
    FIELDS(camera, counter, icons, marker, pin, arrow, distance, reach);
}

namespace {

/// Finer figures would only flicker.
constexpr int kDistanceStep = 10;

}  // namespace

void ObjectiveDisplay::onLateUpdate() {
    const Ref<SceneObject> aircraft = AirplaneCameraHandler::Instance->ReturnPlayer();
    const Ref<MissionCourse> course = MissionCourse::instance;
    const bool isFlying = course && aircraft && aircraft->isActiveInHierarchy();
    const Ref<Objective> next = isFlying ? course->next(aircraft->position()) : nullptr;
    marker->setActive(next && !BulletCameraHandler::Instance->bulletFollowCamera->isLive());
    if (!next) return;
    showFigures(*next, aircraft->position());
    pointAt(*next);
}

void ObjectiveDisplay::showFigures(const Objective& next, Vec3 from) {
    const int count = MissionCourse::instance->doneCount();
    if (count != std::exchange(shownCount_, count)) {
        counter->text = fmt::format("{} / {}", count, MissionCourse::instance->total());
        showOnly(icons, static_cast<int>(next.kind));
    }
    const int metres = static_cast<int>(glm::distance(from, next.object().position())) / kDistanceStep * kDistanceStep;
    if (metres != std::exchange(shownMetres_, metres)) distance->text = fmt::format("{} m", metres);
}

/// From the middle of the screen, in units in which the marker's ellipse is a circle of radius 1.
Vec2 ObjectiveDisplay::offsetOf(Vec3 point) const {
    const Vec3 seen = camera->object().toLocal(point);
    if (seen.z > camera->nearClip) return (Vec2(camera->worldToViewport(point)) - 0.5F) / reach;
    // For what lies behind, the answer is a turn to one side, never a loop.
    return Vec2(std::copysign(2.F, seen.x), normalized(seen).y);
}

void ObjectiveDisplay::pointAt(const Objective& next) {
    // The middle decides: the top of a ring leaves the ellipse as one flies straight at it.
    const Vec3 middle = next.object().position();
    const bool isInView = glm::length(offsetOf(middle)) <= 1;
    const Vec2 offset = offsetOf(isInView ? middle + kUp * next.markerHeight : middle);
    const Vec2 screen(camera->pixelRect().z, camera->pixelRect().w);
    const Vec2 pixels = offset / std::max(glm::length(offset), 1.F) * reach * screen;

    marker->setPosition(Vec3(screen / 2.F + pixels, 0));
    pin->setActive(isInView);
    arrow->setActive(!isInView);
    arrow->setLocalEuler({0, 0, glm::degrees(std::atan2(-pixels.x, pixels.y))});
}
