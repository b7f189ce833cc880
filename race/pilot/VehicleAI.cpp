/*
 * Flies a vehicle by steering its nose towards the path follower's aim point and asking for a
 * velocity towards the follower's target. Initialisation links the two components; while `Target`
 * is empty, neither the frame nor the physics callback does anything. Each frame refreshes the
 * measured angles, runs `methodsList` and sets `desiredVelocity`, while each physics step turns
 * the pivots' angles into input events. Catching up is a step of its own, which derives extra
 * speed from the gap to the first player.
 */
#include "race/pilot/VehicleAI.h"

#include "core/records/DataRef.h"
#include "engine/reflect/ArgumentList.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/pilot/PilotSkill.h"
#include "race/pilot/VehiclePathFollow.h"
#include "vehicles/aircraft/AirplaneController.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/input/VehicleInputs.h"

namespace QX::Generics {

namespace {

constexpr float kFullSteeringAngle = 10;

// Catching up begins once a pilot trails the first player by this part of a lap for each place it lies back.
constexpr float kLagAllowedPerPlace = 0.02F;
// Catching up ends this much closer than it begins, so that a pilot near the threshold does not
// switch back and forth.
constexpr float kLagToWinBack = 0.01F;
constexpr float kCatchUpSpeed = 10;
constexpr float kCatchUpAcceleration = 2.5F;

// 4 degrees give 0.4, and 10 or more give 1. The sign is dropped here; `steeringFor` takes the
// direction from the angle itself.
float steeringShare(float degrees) {
    return std::min(std::abs(degrees) / kFullSteeringAngle, 1.F);
}

}  // namespace

REGISTER(VehicleAI) {
    FIELDS(movementSpeed, minminimumAngle, minimumMovement, XTremRotCaseTarget, XTremRotCaseSpeed, aiSmoothStart,
           methodsList);
    METHODS(bInitVehicleAI, CheckDistanceToRealPlayer, TurnLeftAndRight, CheckAngleLR, CheckAngleUD,
            CheckAngleLRForcedTarget, CheckAngleUDForcedTarget, StopCo, Pause);
    METHODS_WITH_LIST(CheckAngle);
}

bool VehicleAI::bInitVehicleAI() {
    vehiclePathFollow = object().get<VehiclePathFollow>();
    vehicleInputs = object().get<VehicleInputs>();
    // The follower must have created its target by now, or `Target` stays empty and the pilot does
    // not fly.
    if (vehiclePathFollow->target) Target = vehiclePathFollow->target->child(0);
    vehicleInfo->DisableAIDuringInitialisationIfNeeded();
    if (Target && !menuSelection().isPlayer(playerNumber())) addSpeedOffset();
    return finishInit();
}

void VehicleAI::addSpeedOffset() const {
    // Adds to the speed instead of setting it, so every further call would raise it again.
    object().get<VYR::AirplaneController>()->defaultSpeed += skillOfSlot(playerNumber()).speedOffset;
}

bool VehicleAI::isPiloting() const {
    return isRunning() && Target;
}

void VehicleAI::onUpdate() {
    if (!isPiloting()) return;
    const VehiclePathFollow& path = *vehiclePathFollow;
    distanceToTarget = glm::distance(path.target->position(), path.targetNextPointTurnCheckPos->position());
    angleVehicleLookAT = signedAngle(-object().forward(), path.objLookAtTargetY->forward(), kUp);
    anglePart2And4 = signedAngle(path.target->forward(), path.targetPart4->forward(), kUp);
    CallMethods_Pc::Call_A_Method(methodsList);
    // Leads to the target itself, while the nose is steered at the target's first child, which a
    // trigger can shift.
    desiredVelocity = normalized(path.target->position() - object().position()) * movementSpeed;
}

void VehicleAI::onPhysicsStep() {
    if (isPiloting()) TurnLeftAndRight();
}

void VehicleAI::TurnLeftAndRight() {
    // Both directions are flattened first, so a difference in height does not count.
    angle = angleBetween(projectOnPlane(object().forward(), kUp),
                         projectOnPlane(Target->position() - object().position(), kUp));
    angleLR = CheckAngleLR();
    angleUD = CheckAngleUD();
    percentageAIRotationLR = steeringShare(angleLR);
    percentageAIRotationUD = steeringShare(angleUD);
    raiseSteeringEvents();
    // Comes after the events, so the detour's angle reaches readers of `angleUD` but not this
    // step's steering. The next step measures the pivot's angle afresh.
    if (vehiclePathFollow->b_IsForcedTargetEnabled) angleUD = CheckAngleUDForcedTarget();
}

int VehicleAI::steeringFor(float degrees, float percentage) const {
    // Both limits must be passed. With the defaults, 1.5 degrees exceed the first but give a share
    // of only 0.15, so steering really starts beyond 2 degrees.
    if (std::abs(degrees) <= minminimumAngle || percentage <= minimumMovement) return 0;
    return degrees > 0 ? 1 : -1;
}

// Each axis raises exactly one event per call. The reset at 0 matters as much as the turns, since
// it is what tells the inputs that a direction has ended.
void VehicleAI::raiseSteeringEvents() const {
    const VehicleInputs& inputs = *vehicleInputs;
    const int turn = steeringFor(angleLR, percentageAIRotationLR);
    (turn > 0   ? inputs.DirLeftGetKeyPressed
     : turn < 0 ? inputs.DirRightGetKeyPressed
                : inputs.DirResetLeftRight)
        .raise();
    const int pitch = steeringFor(angleUD, percentageAIRotationUD);
    (pitch > 0 ? inputs.DirDownGetKeyPressed : pitch < 0 ? inputs.DirUpGetKeyPressed : inputs.DirResetUpDown).raise();
}

float VehicleAI::CheckAngle(Ref<SceneObject> airplanePos, Ref<SceneObject> target_02) const {
    return angleToForward(*airplanePos, *target_02);
}

float VehicleAI::angleToForward(const SceneObject& from, const SceneObject& mark) {
    return signedAngle(mark.position() - from.position(), from.forward(), from.right());
}

float VehicleAI::CheckAngleLR() const {
    const SceneObject& pivot = *vehiclePathFollow->objLookAtTargetY;
    return signedAngle(-pivot.forward(), object().forward(), pivot.up());
}

float VehicleAI::CheckAngleUD() const {
    const SceneObject& pivot = *vehiclePathFollow->objLookAtTargetX;
    return signedAngle(pivot.forward(), object().forward(), pivot.right());
}

Vec3 VehicleAI::towardsDetour() const {
    return vehiclePathFollow->objColliderForcedFollowTHePath->position() - object().position();
}

float VehicleAI::CheckAngleLRForcedTarget() const {
    return signedAngle(towardsDetour(), object().forward(), vehiclePathFollow->objLookAtTargetY->up());
}

float VehicleAI::CheckAngleUDForcedTarget() const {
    return signedAngle(towardsDetour(), object().forward(), vehiclePathFollow->objLookAtTargetX->right());
}

void VehicleAI::CheckDistanceToRealPlayer() {
    const LapCounterAndPosition::PosInfo* standing = LapCounterAndPosition::standingOf(playerNumber());
    // Without a standing, the speed offset keeps its last value.
    if (!standing) return;
    tmpProgressionCPU = vehiclePathFollow->lapProgression;
    distanceFromAIToP1 = tmpProgressionCPU - LapCounterAndPosition::instance->listVehicles.front()->lapProgression;

    // A `RacePos` of 3 gives -0.06: catching up starts below that and goes on until the gap is
    // smaller than 0.05 of a lap.
    const float threshold = -kLagAllowedPerPlace * static_cast<float>(standing->RacePos);
    const bool catchingUp = b_ComeBackToTheRaceFront || distanceFromAIToP1 < threshold;
    // Called every frame, this takes 4 seconds to build up the full 10, and as long to lose it
    // again.
    OffsetSpeedDistanceAiToP1 =
        moveTowards(OffsetSpeedDistanceAiToP1, catchingUp ? kCatchUpSpeed : 0, kCatchUpAcceleration * deltaTime());
    b_ComeBackToTheRaceFront = catchingUp && distanceFromAIToP1 <= threshold + kLagToWinBack;
}

}  // namespace QX::Generics
