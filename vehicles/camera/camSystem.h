#pragma once

#include "vehicles/base/VehicleComponent.h"
#include "vehicles/input/HeldDirections.h"

namespace QX::Generics {
class Cam_Follow;
class VehicleBooster;
}  // namespace QX::Generics

/// The points on a vehicle that its player's camera follows and looks at. They swing with the steering and the boost.
class camSystem : public QX::Generics::VehicleComponent, public QX::Generics::HeldDirections {
public:
    struct CamPreset {
        /// The camera stays behind this, along its +z.
        Ref<SceneObject> followTargetPos;
        Ref<SceneObject> targetLookAt;
        float distance = 10;
        float speedToReachDefaultDistance = 3;
        /// Added to the distance unless the player brakes.
        float accelerationDistance = 2;
        float speedToReachAccelerationDistance = 1;
        bool bSmoothTransition = true;
        bool b_IsCamRotationLocked = false;
    };

    Ref<SceneObject> PosCamTarget;
    Ref<SceneObject> PosLeft;
    Ref<SceneObject> PosCenter;
    Ref<SceneObject> PosRight;
    float speedLR = 6;
    Curve animCurvesmoothLR = Curve::linear();
    float LRRotSpeed = 0;
    /// 0 centre, 1 left, 2 right.
    int LRState = 0;

    Ref<SceneObject> PosCamTargetUD2;
    Ref<SceneObject> PosUp;
    Ref<SceneObject> PosCenterUD;
    Ref<SceneObject> PosDown;
    float speedUD = 8;
    Curve animCurvesmoothupDown = Curve::linear();
    float upDownRotSpeed = 0;
    /// 0 centre, 1 up, 2 down.
    int UDState = 0;

    Ref<SceneObject> camFollowThisObj;
    Ref<SceneObject> camFollowThisObjNoBoost;
    Ref<SceneObject> camFollowThisObjBoost;

    bool b_MoveAvailable = true;
    std::vector<CamPreset> camPresetList;
    std::vector<Ref<SceneObject>> countdownRefPosCamList;
    Ref<QX::Generics::Cam_Follow> cam_Follow;
    SceneEvent<> eventExplosion;

    bool bInitCamSystem();
    void VehicleExplosion();
    void ResetCamera();
    void CameraFxExplosion();

protected:
    void onFirstRun() override;
    void onPhysicsStep() override;

private:
    void swingSideways();
    void swingVertically();
    void slideWithBoost();
    void centreTargets();
    Routine recentreOnceFlying();

    Ref<QX::Generics::VehicleBooster> booster_;
    Ref<QX::Generics::VehicleInputs> inputs_;
};
