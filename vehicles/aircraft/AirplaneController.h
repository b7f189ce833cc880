#pragma once

#include "race/grid/StartLine.h"
#include "vehicles/base/VehicleComponent.h"
#include "vehicles/input/HeldDirections.h"

class HelpControlsHandler;

namespace engine {
class AudioSource;
class RigidBody;
}  // namespace engine

namespace QX::Generics {
class VehicleBooster;
class VehicleDamage;
class VehiclePathFollow;
}  // namespace QX::Generics

namespace QX::VYR {

using namespace QX::Generics;

/// Flies one aircraft along its negative z axis: throttle, steering through two gyros, banking, sounds and respawn.
/// The "down" direction pulls the nose up, as on a control column.
class AirplaneController : public VehicleComponent,
                           public HeldDirections,
                           public IVehicleStartLine<Vec3>,
                           public IGyroStartLine<Quat> {
public:
    /// Below this throttle the controls are dead, the propeller stands and there is no wind.
    static constexpr float kIdleSpeed = 5;
    /// What the engine's pitch gains unless the player brakes.
    static constexpr float kCruisePitchOffset = 0.3F;

    enum class Turn { None, Left, Right };
    enum class Pitch { None, Down, Up };

    Ref<RigidBody> rb;
    Ref<SceneObject> pivotAddForce;
    Ref<SceneObject> GyroYAxis;
    Ref<SceneObject> GyroXAxis;
    Ref<SceneObject> CubePitchMax;
    Ref<SceneObject> CubePitchMin;
    Ref<SceneObject> Grp_MoveWithWings;
    Ref<SceneObject> targetFakeRotation;
    Ref<SceneObject> target_01;
    Ref<SceneObject> target_02;
    Ref<SceneObject> refRespawnPoint;
    Ref<SceneObject> vehicleGrpPropellerStop;
    Ref<SceneObject> vehicleGrpPropellerRotSim;
    Ref<AudioSource> aSourceWind;
    Ref<AudioSource> aSourceEngineSound;
    Ref<AudioSource> aSourceFallSound;
    Ref<AudioSource> aSourceLeftSound;
    Ref<AudioSource> aSourceRightSound;

    float Force = 200;
    float defaultSpeed = 40;
    /// The throttle. Its value in the data becomes `refSpeed`, and it starts from 0.
    float speed = 30;
    float refSpeed = 0;
    float reachMaxAccSpeed = 30;
    float reachMinAccSpeed = 15;
    /// The speed cap under a player's control. Its value in the data holds until the controls are released.
    float currentSpeed = 25;
    float maxSpeedSlider = 100;
    Curve aiReachMaxSpeedAfterStartCurve = Curve::linear();

    /// The yaw command, -1 (left) to 1 (right).
    float newXRotation = 0;
    float rotationSpeed = 1;
    float curveSpeed = 0;
    float curveSpeedReachTarget = 1;
    float rotationSpeedNeutral = 20;
    Curve animCurvesmoothUDLR = Curve::linear();
    float upDownRotSpeed = 0;
    Pitch UDState = Pitch::None;
    Turn LRState = Turn::None;
    // Yaw rates are degrees a physics step; pitch rates are half the share of the way to the limit covered in a second.
    float gyroYRotSpeed = 0.3F;
    float gyroXRotSpeed = 0.3F;
    float refgyroYRotSpeed = 0;
    float refgyroXRotSpeed = 0;
    float gyroYExtra = 0;
    float gyroXExtra = 0;
    float gyroYExtraRot = 1.3F;
    float gyroXExtraRot = 0.5F;
    float gyroYExtraBreak = 0;
    float gyroXExtraBreak = 0;
    float gyroYExtraBreakRot = 0.3F;
    float gyroXExtraBreakRot = 0.1F;
    float pitchMax = 85;
    float pitchMin = -85;
    /// The share of its pitch that a player's aircraft loses in a second, by the seconds since a direction was held.
    Curve levellingRate = Curve::linear();

    Vec3 FakeRot_Left{0, 0, -45};
    Vec3 FakeRot_Right{0, 0, 45};
    Vec3 FakeRot_Left_Neutral;
    /// What the autopilot adds to the level bank, as Euler angles. Its own, so that the scene's level bank stays.
    Vec3 autopilotBank;
    float smoothRotation = 5;
    float refSmoothLR = 5;
    float refSmoothCenter = 4;
    Curve animCurveFakeWing = Curve::linear();
    Curve animSmoothAI = Curve::linear();
    Turn wingRotState = Turn::None;
    float UDSPeed = 1;

    /// The accelerator button, which brakes.
    bool b_Acceleration = false;
    int lastLeftRight = 2;
    /// The pitch of the idling engine in level flight.
    float enginePitch = 1;
    float offsetPitch = 0;
    float angle = 0;
    /// Where the mission camera sits, in the body's space.
    Vec3 followTransposerOffset;
    Ref<HelpControlsHandler> helpControlsHandler;

    bool bInitAirplaneCrontroller();
    void UpdateHelpReference();
    bool EnablePropellerStop();
    bool EnablePropellerRotSim();

    void AccelerationButtonPressed();
    void AccelerationButtonUp() { b_Acceleration = false; }
    int returnlastLeftRightValue() const;
    void ChangeReferenceSpeed(float value) { refSpeed = value; }
    /// For scene data: where `value` stands between the two, and back.
    float NormilizeValues(float value, float minValue, float maxValue) const;
    float UnNormilizeValues(float value, float minValue, float maxValue) const;

    /// The dive angle in degrees, negative on the way down.
    float CheckAngle() const;
    void fallSound();
    void ModifiedSpeed();
    void ModifiesWindVolume();

    void PlaneExplosion();
    void VehicleRespawnPart1();
    void PlaneRespawn();
    /// An explosion without a respawn.
    void DestroyPlane(Ref<SceneObject> impactPosition);

    void InitVehiclePosition(Vec3 pos) override;
    void InitVehicleOffsetPosition(Vec3 pos) override;
    void InitVehicleGyroPosition(Quat quaternion) override;

    /// The way the nose points.
    Vec3 heading() const;
    /// True also where the throttle is not in use: under the computer pilot, and before the controls are released.
    bool isUnderPower() const;
    /// Sets the gyros so that the nose points along `direction` from the next physics step on.
    void pointNose(Vec3 direction);

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    bool acceptsPresses() const override { return speed >= kIdleSpeed; }

private:
    void subscribeToVehicle();
    void updateThrottle();
    float startRamp() const;
    float boost() const;
    void thrust();
    void chaseDesiredVelocity();
    void turnBody();

    void PlaneMovement();
    void reportToHints() const;
    void steerPitch();
    void steerTurn();
    void easeToLevel();
    void adaptRatesToPilot();
    void FakePlaneRotation();
    Turn heldTurn() const;
    Pitch heldPitch() const;
    float pushOf(Turn turn) const;
    float pushOf(Pitch pitch) const;

    void playTurnSounds();
    float engineVolume() const;
    float windVolume() const;

    void resetControls();
    void setGyros(Vec3 localEuler);
    Routine returnToFlight();

    Ref<VehicleDamage> damage_;
    Ref<VehiclePathFollow> pathFollow_;
    Ref<VehicleBooster> booster_;
    Ref<VehicleInputs> inputs_;
    float handsOffSeconds_ = 0;
};

}  // namespace QX::VYR
