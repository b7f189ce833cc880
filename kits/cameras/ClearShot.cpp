/*
 * Films with the cameras on its children and passes on the shot of one. `film` first moves every
 * live child, then lets `choose` rank them once the current shot has lasted long enough or its
 * camera is gone. `snap` forgets the choice, so the next `film` chooses at once.
 */
#include "kits/cameras/ClearShot.h"

#include "engine/physics/Casts.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneObject.h"

namespace kits {

REGISTER(ClearShot) {
    BASE(VirtualCamera);
    FIELDS(obstacles, minShotSeconds);
}

CameraShot ClearShot::film(float seconds) {
    for (const Ref<VirtualCamera>& camera : cameras_) {
        if (!camera || !camera->isLive()) continue;
        if (follow) camera->follow = follow;
        if (lookAt) camera->lookAt = lookAt;
        camera->film(seconds);
    }
    shotSeconds_ += seconds;
    if (!current_ || !current_->isLive() || shotSeconds_ >= minShotSeconds) choose();
    // The chosen camera has already moved on in the loop above, so it is asked again with no time
    // passing. Without a live child, the rig films by itself.
    return current_ ? current_->film(0) : VirtualCamera::film(seconds);
}

void ClearShot::snap() {
    VirtualCamera::snap();
    current_ = nullptr;
    for (const Ref<VirtualCamera>& camera : cameras_) {
        if (camera) camera->snap();
    }
}

void ClearShot::onCreate() {
    for (const SceneObject* child : object().children()) {
        if (const Ref<VirtualCamera> camera = child->get<VirtualCamera>()) cameras_.push_back(camera);
    }
}

void ClearShot::choose() {
    Ref<VirtualCamera> chosen;
    std::tuple<bool, int, float> bestMerit;
    for (const Ref<VirtualCamera>& camera : cameras_) {
        if (!camera || !camera->isLive()) continue;
        const float range = camera->lookAt ? glm::distance(camera->lookAt->position(), camera->object().position()) : 0;
        // Compared in order: a camera with a clear view and priority 5 beats a blocked one with
        // priority 20.
        const std::tuple merit{seesTarget(*camera), camera->priority, -range};
        if (chosen && merit <= bestMerit) continue;
        chosen = camera;
        bestMerit = merit;
    }
    if (std::exchange(current_, chosen) != chosen) shotSeconds_ = 0;
}

bool ClearShot::seesTarget(const VirtualCamera& camera) const {
    if (!camera.lookAt) return true;
    const auto hit = castLine(camera.object().position(), camera.lookAt->position(), obstacles, Triggers::Ignore);
    // Hitting a part of the target, or what the target is part of, still counts as seeing it.
    return !hit || hit->object->isInside(*camera.lookAt) || camera.lookAt->isInside(*hit->object);
}

}  // namespace kits
