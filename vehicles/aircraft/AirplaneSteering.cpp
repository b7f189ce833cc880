/*
 * Turns the held directions into pitch, a yaw command and the bank of the wings. The pitch is
 * applied to GyroXAxis at once, while the yaw waits in newXRotation for turnBody, later in the
 * same physics step. After steering, a player's aircraft is eased to level and a computer pilot's
 * rates are adapted. Each ramp starts again when its held direction changes, which is what the
 * stored states are for.
 */
#include "career/hud/HelpControlsHandler.h"
#include "race/pilot/VehicleAI.h"
#include "vehicles/aircraft/AirplaneController.h"
#include "vehicles/input/VehicleInputs.h"

namespace QX::VYR {

namespace {

constexpr float kFullRotationSpeed = 300;
constexpr float kSharpTurnDegrees = 15;
constexpr float kBankSmoothingPerSecond = 5;

}  // namespace

AirplaneController::Turn AirplaneController::heldTurn() const {
    // Left wins when both are held, and Down wins over Up in the same way below.
    if (b_Left) return Turn::Left;
    return b_Right ? Turn::Right : Turn::None;
}

AirplaneController::Pitch AirplaneController::heldPitch() const {
    if (b_Down) return Pitch::Down;
    return b_Up ? Pitch::Up : Pitch::None;
}

float AirplaneController::pushOf(Turn turn) const {
    // A computer pilot only holds or releases a direction, so its push is full. Callers ask for
    // the push only while a direction is held, as None would read the right input.
    if (isComputerFlown()) return 1;
    return turn == Turn::Left ? inputs_->ReturnLeftInputValue() : inputs_->ReturnRightInputValue();
}

float AirplaneController::pushOf(Pitch pitch) const {
    if (isComputerFlown()) return 1;
    return pitch == Pitch::Down ? inputs_->ReturnDownInputValue() : inputs_->ReturnUpInputValue();
}

void AirplaneController::PlaneMovement() {
    if (helpControlsHandler) reportToHints();
    steerPitch();
    steerTurn();
    if (isComputerFlown()) {
        adaptRatesToPilot();
    } else {
        easeToLevel();
    }
}

void AirplaneController::reportToHints() const {
    // The hints are crossed over because Down pulls the nose up.
    if (heldPitch() == Pitch::Down) helpControlsHandler->UpControlFollowed();
    if (heldPitch() == Pitch::Up) helpControlsHandler->DownControlFollowed();
    if (heldTurn() == Turn::Left) helpControlsHandler->LeftControlFollowed();
    if (heldTurn() == Turn::Right) helpControlsHandler->RightControlFollowed();
}

void AirplaneController::steerPitch() {
    const Pitch pitch = heldPitch();
    // A new direction starts from the slow rate again, and so does the same one after a release.
    if (pitch != std::exchange(UDState, pitch)) upDownRotSpeed = gyroXExtra = 0;
    if (pitch == Pitch::None) return;

    const float dt = deltaTime();
    upDownRotSpeed = moveTowards(upDownRotSpeed, 1, dt);
    gyroXExtra = moveTowards(gyroXExtra, gyroXExtraRot + gyroXExtraBreak, dt);
    // With the default rates, full push and a curve value of 1, this gives 0.6 a second at first
    // and 1.6 once held. It is a share of the way that remains, so the nose slows down as it nears
    // the limit.
    const float rate = pushOf(pitch) * animCurvesmoothUDLR.evaluate(upDownRotSpeed) * (gyroXExtra + gyroXRotSpeed) * 2;
    const SceneObject& limit = pitch == Pitch::Down ? *CubePitchMax : *CubePitchMin;
    GyroXAxis->setRotation(slerp(GyroXAxis->rotation(), limit.rotation(), rate * dt));
}

void AirplaneController::steerTurn() {
    const float dt = deltaTime();
    const Turn turn = heldTurn();
    if (turn != std::exchange(LRState, turn)) curveSpeed = rotationSpeed = gyroYExtra = 0;
    if (turn == Turn::None) {
        // At 20 a second, a full command dies away in 0.05 s.
        newXRotation = moveTowards(newXRotation, 0, rotationSpeedNeutral * dt);
        return;
    }
    gyroYExtra = moveTowards(gyroYExtra, gyroYExtraRot + gyroYExtraBreak, dt);
    curveSpeed = moveTowards(curveSpeed, 1, curveSpeedReachTarget * dt);
    const float easing = animCurvesmoothUDLR.evaluate(curveSpeed);
    // The command's own rate of change grows from 0, so a turn sets in softly and then tightens.
    rotationSpeed = moveTowards(rotationSpeed, kFullRotationSpeed, kFullRotationSpeed * easing * dt);
    // The push limits the command as well as its rise, so that half a stick holds half the turn.
    const float push = pushOf(turn);
    newXRotation = moveTowards(newXRotation, turn == Turn::Left ? -push : push, push * rotationSpeed * dt);
}

void AirplaneController::easeToLevel() {
    const bool isHandsOff = UDState == Pitch::None && LRState == Turn::None;
    // A held turn counts as hands on as well, so the aircraft keeps its climb or dive through a
    // turn.
    handsOffSeconds_ = isHandsOff ? handsOffSeconds_ + deltaTime() : 0;
    if (!isHandsOff) return;
    // Level with the world, wherever the root was turned at the spawn.
    const Quat level = lookRotation(projectOnPlane(GyroYAxis->forward(), kUp));
    const float share = dampFactor(levellingRate.evaluate(handsOffSeconds_), deltaTime());
    GyroXAxis->setRotation(slerp(GyroXAxis->rotation(), level, share));
}

void AirplaneController::adaptRatesToPilot() {
    // Beyond 15 degrees to either side both rates move gradually to the sharp-turn target. Within
    // it they are set at once from the reference rates. The new yaw rate already counts in this
    // step's turnBody, the pitch rate from the next steerPitch on.
    if (std::abs(vehicleAI->angleVehicleLookAT) > kSharpTurnDegrees) {
        const float change = vehicleAI->XTremRotCaseSpeed * deltaTime();
        gyroYRotSpeed = moveTowards(gyroYRotSpeed, vehicleAI->XTremRotCaseTarget, change);
        gyroXRotSpeed = moveTowards(gyroXRotSpeed, vehicleAI->XTremRotCaseTarget, change);
    } else {
        gyroYRotSpeed = vehicleAI->percentageAIRotationLR * refgyroYRotSpeed;
        gyroXRotSpeed = vehicleAI->percentageAIRotationUD * refgyroXRotSpeed;
    }
}

void AirplaneController::FakePlaneRotation() {
    const float dt = deltaTime();
    const Turn turn = heldTurn();
    // The easing starts afresh with each change of bank and runs to its end in 1 s.
    if (turn != std::exchange(wingRotState, turn)) UDSPeed = 0;
    UDSPeed = moveTowards(UDSPeed, 1, dt);

    const bool isLevel = turn == Turn::None;
    const Vec3 fullBank = turn == Turn::Left ? FakeRot_Left : FakeRot_Right;
    // The bank follows the push: half a stick with a full bank of 50 degrees gives 25.
    targetFakeRotation->setLocalEuler(isLevel ? FakeRot_Left_Neutral + autopilotBank : fullBank * pushOf(turn));
    // The smoothing itself moves gradually, from 4 to 5 in 0.2 s by default, so the wings do not
    // jerk as a turn begins or ends.
    smoothRotation = moveTowards(smoothRotation, isLevel ? refSmoothCenter : refSmoothLR, kBankSmoothingPerSecond * dt);
    const float easing = (isComputerFlown() ? animSmoothAI : animCurveFakeWing).evaluate(UDSPeed);
    // Only the wing group is turned here; the gyros that steer the body are untouched, so the bank
    // does not alter the flight.
    Grp_MoveWithWings->setRotation(
        slerp(Grp_MoveWithWings->rotation(), targetFakeRotation->rotation(), smoothRotation * easing * dt));
}

}  // namespace QX::VYR
