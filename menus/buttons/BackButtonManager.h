#pragma once

#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

/// Lets each player's back key leave the page on screen.
class BackButtonManager : public Component {
public:
    static inline Ref<BackButtonManager> instance;

    int backButtonID = InputButton::kBack;

    void CheckBackButtonPlayerOne();
    void CheckBackButtonOtherPlayers() { CheckBackButtonPlayerOne(); }
    bool returnIfSpecialConditionAvailable() const { return false; }
    bool CheckIfMonetizationDisplayedOnScreen() const { return false; }

private:
    void onCreate() override;
    void onFirstRun() override;
};

}  // namespace QX::Generics
