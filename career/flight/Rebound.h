#pragma once

#include "vehicles/base/VehicleComponent.h"

namespace QX::VYR {
class AirplaneController;
}

/// In a mission, throws the aircraft clear of land, buildings and the boundary. On a runway it only levels the nose.
class Rebound : public QX::Generics::VehicleComponent {
public:
    /// Raised for each knock.
    SceneEvent<> struck;
    /// Played at the aircraft for each knock.
    Ref<SceneObject> effect;

    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

protected:
    void onEnable() override;

private:
    void bounce(QX::VYR::AirplaneController& aircraft, Vec3 normal);
};
