#pragma once

#include "core/Game.h"

namespace engine {
class Control;
}

namespace QX::Generics {

class btnRempInfo;
class CurrentText;

/// Runs the input page: its tabs, its rows and the two lines that speak to the player.
class InputRemapperUI : public Component {
public:
    static inline Ref<InputRemapperUI> instance;

    /// Each row lies two levels below a child of this.
    Ref<SceneObject> objContent;
    Ref<SceneObject> objTxtFeedback;
    Ref<CurrentText> currentTextObjTxtFeedback;
    Ref<CurrentText> connectedGamepad;
    /// The marks of the chosen tabs.
    std::vector<Ref<SceneObject>> objStrokesPlayer;
    std::vector<Ref<SceneObject>> objStrokesDeviceType;
    /// 6 and 7 are the keyboard and gamepad tabs; 8 and 9 the controls above them.
    std::vector<Ref<SceneObject>> refPosList;
    std::vector<Ref<Control>> navigatIonList;
    int currentDeviceSelected = 0;
    bool b_UpdateText = false;
    /// Set while the page is open, when every player may confirm.
    bool bIsRemapperEnabled = false;

    bool InitPage();
    void SelectPlayer(int whichPlayer);
    void SelectKeyboardGamepadMobileOther(int whichDeviceType);
    void ResetInput();
    /// A custom event.
    void ExitInputsMenu();
    void IsRemapperEnabled(bool state) { bIsRemapperEnabled = state; }

    void RemapAnInput(btnRempInfo& row);
    Routine IRemapAnInput(int whichInput, bool allowsSharing, int partner);
    /// Shows the text of a feedback code for two seconds; `value02` is the number of the gamepad to use.
    void InfoText(int value, int value02);
    void UpdateInputUIText();
    void updateInputUINavigation();
    void displayConnectedGamepad(int Player);
    void checkData() const override;

private:
    void onCreate() override;
    void onUpdate() override;
    Routine showFeedback(int code, int gamepad);
    void linkDeviceTabs(Control& firstRow);

    RoutineHandle feedback_;
    RoutineHandle starting_;
};

}  // namespace QX::Generics
