#pragma once

#include "core/steps/MethodList.h"
#include "engine/input/Key.h"

namespace engine {
class Picture;
}

namespace QX::Generics {

/// The places of the logical buttons in each player's list.
struct InputButton {
    static constexpr int kBack = 0;
    static constexpr int kValidation = 1;
    static constexpr int kPause = 2;
    static constexpr int kLeft = 3;
    static constexpr int kRight = 4;
    static constexpr int kUp = 5;
    static constexpr int kDown = 6;
    static constexpr int kBooster = 7;
    static constexpr int kPowerUp = 8;
    /// Acts as the brake.
    static constexpr int kAccelerator = 9;
    static constexpr int kCameraView = 10;
};

/// Every local player's bindings. It samples them once a frame and raises each button's events.
class InfoInputs : public Component {
public:
    static constexpr int kKeyboardMode = 0;
    static constexpr int kGamepadMode = 1;
    static constexpr int kMobileMode = 2;
    static constexpr int kOtherMode = 3;

    /// What a reset restores of a button.
    struct Binding {
        std::string _Names;
        Asset<Picture> _Image;
        Key _Keycode = Key::None;
        std::string _AxisName;
        bool bUseAxisDirection = true;
        /// The side of the axis that counts: 1, -1, or 0 for either.
        int _AxisPositiveOrNegative = 1;
        bool b_GetKeyDown = false;
        /// The axis with its own sign or, while that is at rest, 1 for the key or the push on a touch control.
        float _AxisCurrentValue = 0;
    };

    struct ButtonKey : Binding {
        /// Further sources, asked while the key and the axis are at rest.
        FloatMethodList methodsListMobile;
        FloatMethodList methodsListOther;

        Event<> OnGetKeyReceived;          // every frame while held
        Event<> OnGetKeyDownReceived;      // once, as it is pressed
        Event<> OnGetKeyUpReceived;        // once, as it is lifted
        Event<> OnGetKeyReleasedReceived;  // every frame while not held
    };

    struct floatPlayer {
        std::string _Name;
        float _Value = 0;
    };

    struct BoolPlayer {
        std::string _Name;
        bool b_State = false;
    };

    struct ListOfInputs {
        int currentSelectedInputMode = kKeyboardMode;
        std::vector<ButtonKey> listOfButtons;
        std::vector<BoolPlayer> listOfBool;
        std::vector<floatPlayer> listOfFloat;
    };

    static inline Ref<InfoInputs> instance;

    std::vector<ListOfInputs> ListOfInputsForEachPlayer;
    std::string SaveName = "GP";
    /// The bindings as scene data has them.
    std::vector<ListOfInputs> ListOfInputsForEachPlayerReminder;
    /// Stops the sampling.
    bool b_Pause = false;

    ButtonKey& button(int playerID, int buttonID);
    const ButtonKey& button(int playerID, int buttonID) const;
    int playerCount() const { return countOf(ListOfInputsForEachPlayer); }
    /// `handler` hears every press of that button, with the number of the player who made it.
    void subscribeToPresses(int buttonID, const Component& owner, const std::function<void(int)>& handler);

    void checkInputs();
    /// Whether the button is held. Raises its held or its not-held event.
    bool checkSpecificInput(int playerID, int buttonID);
    /// Raises the button's pressed or lifted event on a change; true for a press.
    bool CheckGetKeyDownAllController(int playerID, int buttonID);
    bool checkSpecificInputAllPlayers(int buttonID);
    bool CheckIfAnOtherPlayerUseTheSameKeyboardButton(int playerID, int buttonID) const;

    std::string returnAxisName(int playerID, int axisID) const { return button(playerID, axisID)._AxisName; }
    float returnAxisValue(int playerID, int axisID) const { return button(playerID, axisID)._AxisCurrentValue; }
    bool returnIsPressedValue(int playerID, int buttonID) const { return button(playerID, buttonID).b_GetKeyDown; }
    Key ReturnInputKeyCode(int playerID, int buttonID) const;

    /// Takes the reset copy, then applies the player's saved bindings if they still fit.
    bool Bool_LoadAllInputs();
    bool Bool_SaveAllInputs();
    void ResetAllInputs();
    Routine WaitRoutine();

private:
    void onCreate() override;
    void onUpdate() override;
    bool hasButton(int playerID, int buttonID) const;
    /// The edge logic, with the button's held state of this frame.
    bool followEdges(int playerID, int buttonID, bool held);
};

}  // namespace QX::Generics
