#include "kits/cameras/VirtualCamera.h"

#include "engine/reflect/Register.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "kits/cameras/ClearShot.h"

namespace kits {

REGISTER_ENUM(VirtualCamera::Binding, World, Heading, NoRoll, Full);
REGISTER(VirtualCamera) {
    FIELDS(priority, follow, lookAt, followOffset, lookOffset, binding, damping, turnDamping, maxLag);
    FIELDS(fieldOfView, blendSeconds);
    METHODS(snap);
}

namespace {

/// The gap behind something that moved by `travel` at a steady speed over the frame. Being exact, it is the same
/// however the frames fall, where closing a share of the gap each frame would shake with their lengths.
Vec3 lagAfter(Vec3 lag, Vec3 travel, float damping, float seconds) {
    if (damping <= 0) return Vec3(0);
    if (seconds <= 0) return lag;
    const float closed = -std::expm1(-seconds / damping);
    return lag * (1 - closed) + travel * (damping / seconds * closed);
}

/// A turn as its axis times its angle in radians, in which form turns can be damped as positions are.
Vec3 toTurn(Quat rotation) {
    if (rotation.w < 0) rotation = -rotation;
    const Vec3 axis(rotation.x, rotation.y, rotation.z);
    const float sine = glm::length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, rotation.w) / sine) : axis;
}

Quat fromTurn(Vec3 turn) {
    const float angle = glm::length(turn);
    return angle > 0 ? glm::angleAxis(angle, turn / angle) : Quat();
}

bool isInRig(const VirtualCamera& camera) {
    const Ref<SceneObject> parent = camera.object().parent();
    return parent && parent->get<ClearShot>();
}

}  // namespace

CameraShot VirtualCamera::film(float seconds) {
    if (follow) track(seconds);
    if (lookAt) aim();
    return {object().position(), object().rotation(), fieldOfView};
}

VirtualCamera* VirtualCamera::best() {
    VirtualCamera* found = nullptr;
    for (VirtualCamera* camera : LiveList<VirtualCamera>::all()) {
        if (!found || camera->priority >= found->priority) found = camera;
    }
    return found;
}

void VirtualCamera::onEnable() {
    if (!isInRig(*this)) LiveList<VirtualCamera>::enter(*this);
    snap();
}

void VirtualCamera::onDisable() {
    LiveList<VirtualCamera>::leave(*this);
}

Quat VirtualCamera::bindingRotation() const {
    switch (binding) {
        case Binding::Heading:
            return lookRotation(projectOnPlane(follow->forward(), kUp));
        case Binding::NoRoll:
            return lookRotation(follow->forward());
        case Binding::Full:
            return follow->rotation();
        case Binding::World:
            break;
    }
    return {};
}

void VirtualCamera::track(float seconds) {
    const Vec3 position = follow->position();
    const Quat rotation = bindingRotation();
    if (std::exchange(tracked_, follow) == follow) {
        lag_ = clampLength(lagAfter(lag_, position - lastPosition_, damping, seconds), maxLag);
        turnLag_ = lagAfter(turnLag_, toTurn(rotation * glm::conjugate(lastRotation_)), turnDamping, seconds);
    } else {
        lag_ = turnLag_ = Vec3(0);
    }
    lastPosition_ = position;
    lastRotation_ = rotation;
    object().setPosition(position - lag_ + fromTurn(-turnLag_) * rotation * followOffset);
}

void VirtualCamera::aim() {
    const Vec3 up = follow && binding == Binding::Full ? fromTurn(-turnLag_) * follow->up() : kUp;
    object().lookAt(lookAt->position() + lookAt->rotation() * lookOffset, up);
}

}  // namespace kits
