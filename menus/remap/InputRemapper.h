#pragma once

#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

/// Captures a new key or gamepad control for one button, and stores it unless a rule refuses it.
class InputRemapper : public Component {
public:
    /// The feedback codes.
    enum class Refusal { NeedsButton, AlreadyUsed, NeedsKey, Cancelled, OtherGamepad, Fixed };

    static inline Ref<InputRemapper> instance;

    int currentSelectedPlayer = 0;
    int currentInputSelected = 0;
    bool currentSelectedMustBeAButton = false;
    /// The row that started the capture.
    Ref<SceneObject> currentSelectedButton;
    bool IsRemapInProcess = false;
    /// Stays set a moment longer, so that the captured press does nothing else.
    bool b_WaitForInputs = false;
    int maxNumberOfGamepad = 2;
    int backButtonID = InputButton::kBack;
    std::vector<Key> ListOfKeycodeAlreadyUse;

    /// Whether keys and gamepads belong to a capture just now.
    static bool isCapturing() { return instance && (instance->IsRemapInProcess || instance->b_WaitForInputs); }
    InfoInputs::ListOfInputs& editedPlayer() const;

    Routine remapKeyboardInput();
    Routine remapGamepadInput(bool b_AllowsToHaveTheSameInputHasInput, int AllowsSameInputHasInput);
    Key returnKeyboardKeyCode() const;
    /// The first control of any gamepad that is fully pushed; empty when none is.
    std::string returnGamepadAxis(int whichPlayer) const;
    bool returnIfNewKeyboardKeyCodeIsAlreadyUsed(Key key);
    const std::vector<Key>& listKeyCodeAlreadyUse();
    bool returnIfNewGamepadAxisIsAlreadyUsed(const std::string& name) const;
    std::vector<std::string> listAxisAlreadyUse() const;
    /// Whether the control is that of the row's partner, with which it may be shared.
    bool returnParedInputs(const std::string& selectedInputName, int player, bool allowsSharing,
                           int AllowsSameInputHasInput) const;
    Routine UpdateKeyboardKeyCode(int Player, int InputNumber, Key NewKeycode);
    Routine UpdateGamepadAxis(int Player, int InputNumber, std::string NewAxis);
    float ReturnTheInputValue(const std::string& inputName) const;

    /// Custom events.
    void ExitRemapperSaveInput();
    void EventSytemAllowAllPlayersUsingAxisNavigation();
    void EventSytemAllowOnlyPlayerOneUsingAxisNavigation();

private:
    void onCreate() override;
    void beginCapture();
    Routine endCapture();
    bool hasMovedAway() const;
    std::optional<Refusal> refusalOf(Key key);
    std::optional<Refusal> refusalOf(const std::string& control, bool allowsSharing, int partner) const;
    void refuse(Refusal refusal) const;
};

}  // namespace QX::Generics
