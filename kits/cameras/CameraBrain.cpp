#include "kits/cameras/CameraBrain.h"

#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

namespace kits {

REGISTER(CameraBrain) {
    FIELDS(blendSeconds);
}

void CameraBrain::checkData() const {
    if (!object().get<Camera>()) throw DataError("a camera brain needs a Camera on its object");
}

void CameraBrain::onEnable() {
    camera_ = object().get<Camera>();
    current_ = nullptr;
    hasFilmed_ = false;
}

void CameraBrain::onLateUpdate() {
    VirtualCamera* best = VirtualCamera::best();
    if (!best) {
        current_ = nullptr;
        return;
    }
    if (best != current_.get()) switchTo(*best);
    const CameraShot shot = best->film(deltaTime());
    shown_ = isBlending() ? blendInto(shot) : shot;
    hasFilmed_ = true;
    object().setPose(shown_.position, shown_.rotation);
    if (camera_) camera_->setFieldOfView(shown_.fieldOfView);
}

void CameraBrain::switchTo(VirtualCamera& next) {
    // In the middle of a blend, the picture is no single camera's: the new blend starts from where it is.
    outgoing_ = isBlending() ? nullptr : current_;
    blendFrom_ = shown_;
    blendElapsed_ = 0;
    blendLength_ = next.blendSeconds < 0 ? blendSeconds : next.blendSeconds;
    if (!hasFilmed_) blendLength_ = 0;
    current_ = next;
    next.snap();
}

CameraShot CameraBrain::blendInto(const CameraShot& shot) {
    // The outgoing camera keeps up with its target, even when switched off, or a fast one would leave the picture.
    if (outgoing_) blendFrom_ = outgoing_->film(deltaTime());
    blendElapsed_ += deltaTime();
    const float share = smoothStep(clamp01(blendElapsed_ / blendLength_));
    return {lerp(blendFrom_.position, shot.position, share), slerp(blendFrom_.rotation, shot.rotation, share),
            lerp(blendFrom_.fieldOfView, shot.fieldOfView, share)};
}

}  // namespace kits
