#pragma once

#include "core/idioms/BoolStep.h"

/// The steps of a scene's initialisation list.
class SceneInitAssistant : public PairStepComponent {
public:
    bool A_S101_IntroAlreadyLoaded();
    /// Done when the first run of the game mode's step sequence has ended.
    bool A_S102_InitGameMode() { return step(initGameMode()); }
    bool A_S103_InitAllTexts();
    /// Starts the menu's step sequence; done when the interaction gate is open.
    bool A_S104_DisplayMenuDependingGameMode() { return loadInProgress.step(*this, displayMenu()); }
    bool A_S105_InstantiateAnAirplane(const Asset<Template>& planePrefab);
    bool AllowTransition();
    bool UpdateCoin();

    /// Accepted in lists and without effect: the quality level sets the shadow distance.
    bool URPShadowDistanceHundred() const { return true; }
    bool URPShadowDistanceThousand() const { return true; }
    bool URPShadowDistanceCustom(int /*value*/) const { return true; }

private:
    Routine initGameMode();
    Routine displayMenu();

    StepCounter loadInProgress;
};

namespace QX::Generics {

/// Conditions for the back key's lists, none of which ever holds.
class BackButtonManagerAssistant : public Component {
public:
    bool returnIfRemapIsInProgress() const { return false; }
    bool DisableBackButtonOnPageZero() const { return false; }
    bool ConditionsWhenGameIsPaused() const { return false; }
};

}  // namespace QX::Generics
