#pragma once

#include "core/steps/MethodList.h"
#include "vehicles/base/VehicleComponent.h"

namespace QX::Generics {

class VehicleInputs;
class VehiclePathFollow;

/// The computer pilot, which aims its vehicle at the path follower's target. Being enabled is what marks a vehicle as
/// computer-flown.
class VehicleAI : public VehicleComponent {
public:
    float movementSpeed = 6000;
    /// What the aircraft moves its velocity towards.
    Vec3 desiredVelocity;
    /// The aim point: the first child of the path follower's target.
    Ref<SceneObject> Target;

    float angle = 0;
    float angleLR = 0;
    float angleUD = 0;
    /// 0..1: how hard each of the two angles asks to steer.
    float percentageAIRotationLR = 0;
    float percentageAIRotationUD = 0;
    /// Steering begins beyond both: degrees, and a part of full steering.
    float minminimumAngle = 1;
    float minimumMovement = 0.2F;
    float distanceToTarget = 0;
    float angleVehicleLookAT = 0;
    float anglePart2And4 = 0;
    /// The gyro rate that the aircraft heads for in a sharp turn, and how fast.
    float XTremRotCaseTarget = 3;
    float XTremRotCaseSpeed = 5;
    /// 0..1: the place on the aircraft's start ramp.
    float aiSmoothStart = 1;

    /// Extra speed while catching up with the first player.
    float OffsetSpeedDistanceAiToP1 = 0;
    float distanceFromAIToP1 = 0;
    float tmpProgressionCPU = 0;
    bool b_ComeBackToTheRaceFront = false;

    /// Called every frame.
    MethodList methodsList;
    bool b_Pause = false;

    bool bInitVehicleAI();
    void CheckDistanceToRealPlayer();
    void TurnLeftAndRight();
    float CheckAngle(Ref<SceneObject> airplanePos, Ref<SceneObject> target_02) const;
    /// The signed angle in degrees from the line that leads from `from` to `mark`, to `from`'s forward, about its
    /// right. The aircraft's dive angle is one.
    static float angleToForward(const SceneObject& from, const SceneObject& mark);
    float CheckAngleLR() const;
    float CheckAngleUD() const;
    float CheckAngleLRForcedTarget() const;
    float CheckAngleUDForcedTarget() const;
    void StopCo() { stopRoutines(); }
    void Pause() { b_Pause = !b_Pause; }

private:
    void onUpdate() override;
    void onPhysicsStep() override;
    void addSpeedOffset() const;
    bool isPiloting() const;
    /// -1, 0 or 1.
    int steeringFor(float degrees, float percentage) const;
    void raiseSteeringEvents() const;
    Vec3 towardsDetour() const;

    Ref<VehiclePathFollow> vehiclePathFollow;
    Ref<VehicleInputs> vehicleInputs;
};

}  // namespace QX::Generics
