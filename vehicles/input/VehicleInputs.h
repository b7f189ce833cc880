/*
 * Declares a component that offers button states as events and as analogue direction values. The
 * public action methods each raise one event, through either a plain pass or one that holds back
 * during a respawn, so the computer pilot can call them and reach the same listeners as a player.
 * The direction getters bypass the events and read the push directly.
 */
#pragma once

#include "engine/input/Key.h"
#include "vehicles/base/VehicleComponent.h"

namespace QX::Generics {

/// Turns a player's buttons into the events that the rest of the vehicle hears. The computer pilot raises them too.
class VehicleInputs : public VehicleComponent {
public:
    /// False for the fixed keys below in place of the player's bindings.
    bool bUseQXInputManager = true;
    int howManyInputsAvailable = 0;

    Key keyUp = Key::UpArrow;
    Key keyDown = Key::DownArrow;
    Key keyLeft = Key::LeftArrow;
    Key keyRight = Key::RightArrow;
    Key keyBooster = Key::Space;
    Key keyAccelerator = Key::V;
    Key keyPowerUps = Key::C;
    Key keyCameraView = Key::N;

    // Places in the player's list of buttons.
    int QXInputKeyUp = 5;
    // These are list places, not Key values: ReturnDownInputValue hands this 6 to pushOf. Keep the
    // eight places distinct, or one button would drive two actions.
    int QXInputKeyDown = 6;
    int QXInputKeyLeft = 3;
    int QXInputKeyRight = 4;
    int QXInputKeyBooster = 7;
    int QXInputKeyAccelerator = 9;
    int QXInputKeyPowerUps = 8;
    int QXInputKeyCameraView = 10;

    Event<> BoosterGetKeyPressed;
    Event<> BoosterGetKeyReleased;
    Event<> DirDownGetKeyPressed;
    Event<> DirUpGetKeyPressed;
    // Shared by both directions, so a listener learns that the axis was reset but not which key
    // was let go.
    Event<> DirResetUpDown;
    Event<> DirLeftGetKeyPressed;
    Event<> DirRightGetKeyPressed;
    Event<> DirResetLeftRight;
    Event<> AccelerationButtonPressed;
    Event<> AccelerationButtonUp;
    Event<> PowerUpGetKeyDown;
    Event<> PowerUpGetKeyUp;
    Event<> CameraViewButtonDown;

    bool bInitVehicleInputs();
    bool ReturnActionAvailable() const;
    void QXInputSystemisNotUse();

    /// How far the player pushes that way, 0..1.
    float ReturnUpInputValue() const { return pushOf(QXInputKeyUp); }
    float ReturnDownInputValue() const { return pushOf(QXInputKeyDown); }
    float ReturnLeftInputValue() const { return pushOf(QXInputKeyLeft); }
    float ReturnRightInputValue() const { return pushOf(QXInputKeyRight); }

    void OnGetKeyDirUpAction() { pass(DirUpGetKeyPressed); }
    void OnGetKeyDirDownAction() { pass(DirDownGetKeyPressed); }
    void OnGetKeyReleasedDirResetUpDownAction();
    void OnGetKeyDirLeftAction() { pass(DirLeftGetKeyPressed); }
    void OnGetKeyDirRightAction() { pass(DirRightGetKeyPressed); }
    void OnGetKeyReleasedDirResetLeftRightAction();
    void OnGetKeyPressedBoosterAction() { pass(BoosterGetKeyPressed); }
    void OnGetKeyUpBoosterAction() { pass(BoosterGetKeyReleased); }
    // The press takes the respawn check but the release below does not, so listeners must accept a
    // PowerUpGetKeyUp with no PowerUpGetKeyDown before it.
    void OnGetKeyPressedPowerUpAction() { passUnlessRespawning(PowerUpGetKeyDown); }
    void OnGetKeyUpPowerUpAction() { pass(PowerUpGetKeyUp); }
    void OnGetKeyPressedCameraAction() { pass(CameraViewButtonDown); }
    void OnGetKeyPressedAcceleartionAction() { passUnlessRespawning(AccelerationButtonPressed); }
    void OnGetKeyRelealedAcceleartionAction() { passUnlessRespawning(AccelerationButtonUp); }

protected:
    void onUpdate() override;

private:
    void subscribeToButtons();
    void pass(const Event<>& event) const;
    void passUnlessRespawning(const Event<>& event) const;
    // Expects a place from the QXInputKey fields, such as 7 for the booster, never a Key.
    bool isPressed(int button) const;
    float pushOf(int button) const;
};

}  // namespace QX::Generics
