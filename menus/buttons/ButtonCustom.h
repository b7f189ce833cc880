#pragma once

#include "core/steps/MethodList.h"

namespace QX::Generics {

/// Takes its button's clicks while the gate is open, and offers the actions that data wires to them. While the gate is
/// closed its button looks unavailable.
class ButtonCustom : public Component {
public:
    /// The conditions of a right click.
    StepList methodsList;
    SceneEvent<> OnClick;
    SceneEvent<> OnClickWrong;

    void OnClickQX();
    /// Tells `callback` at once whether every condition holds.
    Routine CallAllTheMethodsOneByOne(std::function<void(bool)> callback);
    bool TestCondition_True() const { return true; }
    bool TestCondition_False() const { return false; }

    /// These four ask the gate.
    void DisplayNewPage(int PageNumber);
    void GoBackToPreviousPage();
    void CallPause();
    /// Opens the purchase page when the player has `Price` coins, and the page that says they are short otherwise.
    void DisplayMonetization(int Price);

    void LoadNewScene(int newScene);
    void LoadSceneUsingCurrentSelectedTrackName();
    void LoadMainMenuScene();
    void QuitApplication();
    void checkData() const override;

private:
    void onFirstRun() override;
};

}  // namespace QX::Generics
