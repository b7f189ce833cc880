#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A pose in a hierarchy. World values are worked out when they are asked for, and scale never skews.
class Transform {
public:
    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localEuler() const { return toEuler(local_.rotation); }
    Vec3 localScale() const { return local_.scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 scale() const { return world().scale; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void setPose(Vec3 position, Quat rotation);
    /// Takes the position and rotation of `other`.
    void setPose(const Transform& other) { setPose(other.position(), other.rotation()); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// Along and about its own axes.
    void translate(Vec3 offset) { setPosition(position() + rotation() * offset); }
    void rotate(Vec3 degrees) { setLocalRotation(local_.rotation * fromEuler(degrees)); }
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Turns +z towards `point`; does nothing when it is there already.
    void lookAt(Vec3 point, Vec3 worldUp = kUp);

    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;
    Vec3 directionToLocal(Vec3 worldDirection) const { return glm::conjugate(rotation()) * worldDirection; }
    Mat4 worldMatrix() const;
    /// Changes whenever the world pose may have.
    std::uint32_t poseVersion() const;

protected:
    Transform() = default;
    ~Transform() = default;

    void attachTo(Transform* parent, bool keepWorldPose);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    const Pose& world() const {
        if (stale_) refresh();
        return world_;
    }
    void refresh() const;
    void invalidate();

    Pose local_;
    mutable Pose world_;
    mutable bool stale_ = true;
    mutable std::uint32_t version_ = 0;
    Transform* frame_ = nullptr;
    std::vector<Transform*> dependents_;
};

}  // namespace engine
