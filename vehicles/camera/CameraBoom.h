#pragma once

#include "vehicles/base/VehicleComponent.h"

namespace QX::Generics {

/// Carries the camera's points on the body, and turns a little after it: so the player sees the nose swing first.
class CameraBoom : public VehicleComponent {
public:
    /// Has the rotation that the body is being turned to.
    Ref<SceneObject> gyro;
    /// How fast it catches up, per second.
    float stiffness = 6;

protected:
    void onFirstRun() override;
    void onPhysicsStep() override;

private:
    Quat rotation_;
};

}  // namespace QX::Generics
