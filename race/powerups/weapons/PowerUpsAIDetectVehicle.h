#pragma once

#include "core/Game.h"

namespace QX::Generics {

class PowerUpsSystem;

/// A box, as large as its object's scale, that locks on to the nearest vehicle in it for as long as that stays inside.
class PowerUpsAIDetectVehicle : public Component {
public:
    struct objDetected {
        Ref<SceneObject> obj;
        float distance = 0;
    };

    /// The lock was kept or taken in the last physics step.
    bool b_VehicleLocked = false;
    bool b_VehicleEnemyDetected = false;
    /// The target's hull.
    Ref<SceneObject> currentPlaneDetected;

    /// Distances count from here; without it the detector does nothing.
    Ref<SceneObject> objForRefDistance;
    LayerMask m_LayerMask;
    /// The box grows by this much while a lock holds, at `increaseSizeSpeed` a second.
    Vec3 increaseColliderSize{2, 2, 0};
    float increaseSizeSpeed = 2;
    /// Leaves alone a vehicle that some machine gun's detector has locked.
    bool b_AI = true;

    bool Bool_Init() { return true; }
    /// The hulls that are in the box now. The answer lasts until the next call.
    const std::vector<Ref<SceneObject>>& ReturnListTransformsDectected();
    Ref<PowerUpsSystem> target() const;

private:
    void onCreate() override;
    void onPhysicsStep() override;
    void onDisable() override;
    void lockNearest();
    void reset();

    Vec3 refColliderSize;
    std::vector<objDetected> listObjDectected;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<SceneObject>> hulls_;
};

}  // namespace QX::Generics
