#include "career/hud/ObjectiveDisplay.h"

#include "career/cameras/AirplaneCameraHandler.h"
#include "career/rules/MissionCourse.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Text.h"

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
    marker->setActive(next != nullptr);
    if (!next) return;
    showFigures(*next, aircraft->position());
    pointAt(next->object().position() + kUp * next->markerHeight);
}

void ObjectiveDisplay::showFigures(const Objective& next, Vec3 from) {
    const int count = MissionCourse::instance->doneCount();
    if (count != std::exchange(shownCount_, count)) {
        counter->text = fmt::format("{} / {}", count, MissionCourse::instance->total());
        for (int i = 0; i < countOf(icons); ++i) show(icons[i], i == static_cast<int>(next.kind));
    }
    const int metres = static_cast<int>(glm::distance(from, next.object().position())) / kDistanceStep * kDistanceStep;
    if (metres != std::exchange(shownMetres_, metres)) distance->text = fmt::format("{} m", metres);
}

void ObjectiveDisplay::pointAt(Vec3 point) {
    const Vec2 screen(camera->pixelRect().z, camera->pixelRect().w);
    const Vec3 seen = camera->object().toLocal(point);
    const bool isAhead = seen.z > camera->nearClip;
    // For what lies behind, the answer is a turn to one side, never a loop.
    Vec2 offset = isAhead ? Vec2(camera->worldToScreen(point)) - screen / 2.F
                          : Vec2(std::copysign(glm::length(seen), seen.x), seen.y);
    const float extent = glm::length(offset / (reach * screen));
    const bool isInView = isAhead && extent <= 1;
    if (!isInView && extent > 0) offset /= extent;

    marker->setPosition(Vec3(screen / 2.F + offset, 0));
    pin->setActive(isInView);
    arrow->setActive(!isInView);
    arrow->setLocalEuler({0, 0, glm::degrees(std::atan2(-offset.x, offset.y))});
}
