#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace kits {
using namespace engine;

/// What a camera sees: from where, which way and how widely.
struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

/// A way to film, which a `CameraBrain` uses while this is the live one of the highest priority (the one enabled last,
/// among equals). Without targets it films from its own object's pose.
class VirtualCamera : public Component {
public:
    /// How much of the followed object's rotation turns the offset.
    enum class Binding { World, Heading, NoRoll, Full };

    int priority = 10;
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    Vec3 followOffset{0, 0, -10};
    /// In the axes of `lookAt`.
    Vec3 lookOffset{0};
    Binding binding = Binding::NoRoll;
    /// The seconds by which the camera trails the target's travel, and its turns.
    float damping = 0;
    float turnDamping = 0.25F;
    /// The most that `damping` lets it fall behind.
    float maxLag = 6;
    float fieldOfView = 60;
    /// The seconds of a blend to this camera; the brain's own when negative.
    float blendSeconds = -1;

    /// Moves on by `seconds` and returns the shot.
    virtual CameraShot film(float seconds);
    /// Forgets its lag, as after a jump of its target.
    virtual void snap() { tracked_ = nullptr; }
    /// The one that a brain should use, if any is live.
    static VirtualCamera* best();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Quat bindingRotation() const;
    void track(float seconds);
    void aim();

    Ref<SceneObject> tracked_;
    Vec3 lastPosition_;
    Quat lastRotation_;
    Vec3 lag_;
    Vec3 turnLag_;
};

}  // namespace kits
