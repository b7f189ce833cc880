#pragma once

#include "vehicles/base/VehicleComponent.h"

namespace QX::VYR {
class AirplaneController;
}

/// In a mission, throws the aircraft clear of land, buildings and the boundary. On a runway it only levels the nose,
/// and close to the ground it limits the bank, so that no wing dips through.
class Rebound : public QX::Generics::VehicleComponent {
public:
    /// Raised for each knock.
    SceneEvent<> struck;
    /// Played at the aircraft for each knock.
    Ref<SceneObject> effect;

    void onCollisionEnter(const Collision& collision) override;
    void onCollisionStay(const Collision& collision) override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;

private:
    void bounce(Vec3 normal);

    Ref<QX::VYR::AirplaneController> aircraft_;
};
