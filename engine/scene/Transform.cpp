/*
 * Keeps the local pose as the truth and the world pose as a cached result. World setters convert
 * into the parent's space and end in a local setter, which marks this transform and its dependents
 * stale. The next read of a world value refreshes the parent first, then this one.
 */
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// An axis that is scaled to nothing cannot be undone, and is left as it is.
Vec3 unscale(Vec3 value, Vec3 scale) {
    // An axis of scale 0 is divided by 1 instead: (6, 4, 2) by (2, 0, 1) gives (3, 4, 2).
    return value / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

}  // namespace

void Transform::setLocalPosition(Vec3 position) {
    local_.position = position;
    invalidate();
}

void Transform::setLocalRotation(Quat rotation) {
    // The conjugate is used as the inverse elsewhere, which holds only for unit length.
    local_.rotation = glm::normalize(rotation);
    invalidate();
}

void Transform::setLocalScale(Vec3 scale) {
    local_.scale = scale;
    invalidate();
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(frame_ ? frame_->toLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(frame_ ? glm::conjugate(frame_->rotation()) * rotation : rotation);
}

void Transform::setPose(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = angleAxis(degrees, axis);
    setPose(point + turn * (position() - point), turn * rotation());
}

void Transform::lookAt(Vec3 point, Vec3 worldUp) {
    const Vec3 direction = normalized(point - position());
    if (direction != Vec3(0)) setRotation(lookRotation(direction, worldUp));
}

Vec3 Transform::toWorld(Vec3 localPoint) const {
    const Pose& pose = world();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Transform::toLocal(Vec3 worldPoint) const {
    return unscale(directionToLocal(worldPoint - position()), scale());
}

Mat4 Transform::worldMatrix() const {
    const Pose& pose = world();
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

std::uint32_t Transform::poseVersion() const {
    // Only refresh() raises the version, so a stale pose must be worked out before the number is
    // read.
    world();
    return version_;
}

void Transform::attachTo(Transform* parent, bool keepWorldPose) {
    // Read while the old parent still applies.
    const Pose before = world();
    if (frame_) std::erase(frame_->dependents_, this);
    frame_ = parent;
    if (frame_) frame_->dependents_.push_back(this);
    invalidate();
    if (!keepWorldPose) return;
    setPose(before.position, before.rotation);
    // A world scale of 6 under a parent of scale 2 becomes a local 3.
    setLocalScale(frame_ ? unscale(before.scale, frame_->scale()) : before.scale);
}

void Transform::refresh() const {
    world_ = local_;
    if (frame_)
        world_ = {frame_->toWorld(local_.position), frame_->rotation() * local_.rotation,
                  frame_->scale() * local_.scale};
    stale_ = false;
    ++version_;
}

// Refreshing a pose also refreshes its parent, so a fresh pose never sits below a stale one and
// the walk can stop early.
void Transform::invalidate() {
    // Whatever is below a stale pose is stale already.
    if (stale_) return;
    stale_ = true;
    for (Transform* dependent : dependents_) dependent->invalidate();
}

}  // namespace engine
