/*
 * Turns button input into the vehicle's own steering, brake, booster, power-up and camera events.
 * There are two routes, chosen by bUseQXInputManager: the events of InfoInputs, subscribed at
 * set-up, or fixed keys polled in onUpdate(). Both pass() and the polling ask
 * ReturnActionAvailable() first, which wants a ready vehicle, not flown by the computer, whose
 * player has bindings.
 */
#include "vehicles/input/VehicleInputs.h"

#include "engine/input/Input.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

REGISTER(VehicleInputs) {
    FIELDS(bUseQXInputManager, keyUp, keyDown, keyLeft, keyRight, keyBooster, keyAccelerator, keyPowerUps,
           keyCameraView);
    FIELDS(QXInputKeyUp, QXInputKeyDown, QXInputKeyLeft, QXInputKeyRight, QXInputKeyBooster, QXInputKeyAccelerator,
           QXInputKeyPowerUps, QXInputKeyCameraView);
    METHODS(bInitVehicleInputs);
}

namespace {

InfoInputs::ButtonKey& buttonOf(int player, int button) {
    return InfoInputs::instance->button(player, button);
}

void raiseFirstHeld(Key first, const Event<>& onFirst, Key second, const Event<>& onSecond, const Event<>& onNeither) {
    // The first key wins when both are held, so one event is raised per call.
    if (input().isHeld(first)) return onFirst.raise();
    (input().isHeld(second) ? onSecond : onNeither).raise();
}

void raiseOnEdge(Key key, const Event<>& onDown, const Event<>& onUp) {
    if (input().wentDown(key)) {
        onDown.raise();
    } else if (input().wentUp(key)) {
        onUp.raise();
    }
}

}  // namespace

bool VehicleInputs::bInitVehicleInputs() {
    howManyInputsAvailable = InfoInputs::instance->playerCount();
    // Subscribing again on a later run would handle each press twice. Vehicles beyond the last
    // bound player have no buttons to look up.
    if (!b_InitDone && playerNumber() < howManyInputsAvailable) subscribeToButtons();
    return finishInit();
}

void VehicleInputs::subscribeToButtons() {
    using Button = InfoInputs::ButtonKey;
    const auto on = [this](int button, Event<> Button::*event, void (VehicleInputs::*handler)()) {
        (buttonOf(playerNumber(), button).*event).subscribe(*this, handler);
    };
    on(QXInputKeyUp, &Button::OnGetKeyReceived, &VehicleInputs::OnGetKeyDirUpAction);
    // Up and left alone carry the resets: their released event comes every frame while they are
    // not held, and the handler checks the opposite button itself.
    on(QXInputKeyUp, &Button::OnGetKeyReleasedReceived, &VehicleInputs::OnGetKeyReleasedDirResetUpDownAction);
    on(QXInputKeyDown, &Button::OnGetKeyReceived, &VehicleInputs::OnGetKeyDirDownAction);
    on(QXInputKeyLeft, &Button::OnGetKeyReceived, &VehicleInputs::OnGetKeyDirLeftAction);
    on(QXInputKeyLeft, &Button::OnGetKeyReleasedReceived, &VehicleInputs::OnGetKeyReleasedDirResetLeftRightAction);
    on(QXInputKeyRight, &Button::OnGetKeyReceived, &VehicleInputs::OnGetKeyDirRightAction);
    on(QXInputKeyBooster, &Button::OnGetKeyReceived, &VehicleInputs::OnGetKeyPressedBoosterAction);
    on(QXInputKeyBooster, &Button::OnGetKeyUpReceived, &VehicleInputs::OnGetKeyUpBoosterAction);
    on(QXInputKeyPowerUps, &Button::OnGetKeyDownReceived, &VehicleInputs::OnGetKeyPressedPowerUpAction);
    on(QXInputKeyPowerUps, &Button::OnGetKeyUpReceived, &VehicleInputs::OnGetKeyUpPowerUpAction);
    on(QXInputKeyCameraView, &Button::OnGetKeyDownReceived, &VehicleInputs::OnGetKeyPressedCameraAction);
    on(QXInputKeyAccelerator, &Button::OnGetKeyReceived, &VehicleInputs::OnGetKeyPressedAcceleartionAction);
    on(QXInputKeyAccelerator, &Button::OnGetKeyReleasedReceived, &VehicleInputs::OnGetKeyRelealedAcceleartionAction);
}

bool VehicleInputs::ReturnActionAvailable() const {
    return isReady() && !isComputerFlown() && playerNumber() < howManyInputsAvailable;
}

void VehicleInputs::OnGetKeyReleasedDirResetUpDownAction() {
    // Up may be at rest while down is held, so both are checked. b_GetKeyDown changes after the
    // released event: if up is lifted in frame 1, it still counts as pressed there, and the reset
    // goes out in frame 2.
    if (!isPressed(QXInputKeyUp) && !isPressed(QXInputKeyDown)) pass(DirResetUpDown);
}

void VehicleInputs::OnGetKeyReleasedDirResetLeftRightAction() {
    if (!isPressed(QXInputKeyLeft) && !isPressed(QXInputKeyRight)) pass(DirResetLeftRight);
}

void VehicleInputs::QXInputSystemisNotUse() {
    // Until the vehicle may move, not even the reset events are raised here.
    if (!ReturnActionAvailable() || !vehicleInfo->b_IsVehicleAvailableToMove) return;
    raiseFirstHeld(keyDown, DirDownGetKeyPressed, keyUp, DirUpGetKeyPressed, DirResetUpDown);
    raiseFirstHeld(keyLeft, DirLeftGetKeyPressed, keyRight, DirRightGetKeyPressed, DirResetLeftRight);
    // During a respawn the brake counts as released, even with the key held.
    const bool isBraking = input().isHeld(keyAccelerator) && !vehicleInfo->b_IsRespawn;
    (isBraking ? AccelerationButtonPressed : AccelerationButtonUp).raise();
    raiseOnEdge(keyBooster, BoosterGetKeyPressed, BoosterGetKeyReleased);
    raiseOnEdge(keyPowerUps, PowerUpGetKeyDown, PowerUpGetKeyUp);
    if (input().wentDown(keyCameraView)) CameraViewButtonDown.raise();
}

void VehicleInputs::onUpdate() {
    if (!bUseQXInputManager) QXInputSystemisNotUse();
}

void VehicleInputs::pass(const Event<>& event) const {
    // The subscriptions stay in place while the fixed keys are in use, so the route is checked for
    // each event.
    if (bUseQXInputManager && ReturnActionAvailable()) event.raise();
}

void VehicleInputs::passUnlessRespawning(const Event<>& event) const {
    if (!vehicleInfo->b_IsRespawn) pass(event);
}

bool VehicleInputs::isPressed(int button) const {
    return buttonOf(playerNumber(), button).b_GetKeyDown;
}

float VehicleInputs::pushOf(int button) const {
    // The fixed keys and the on-screen buttons have no analog value: they push all the way.
    if (!bUseQXInputManager) return 1;
    if (playerNumber() >= howManyInputsAvailable) return 0;
    const float push = std::abs(buttonOf(playerNumber(), button)._AxisCurrentValue);
    // A button held through its other method list has no analog value and counts as a full push.
    // An axis at -0.6 gives 0.6.
    return push == 0 && isPressed(button) ? 1 : push;
}

}  // namespace QX::Generics
