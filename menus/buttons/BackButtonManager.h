#pragma once

#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

/// Lets each player's back key leave the page on screen.
class BackButtonManager : public Component {
public:
    static inline Ref<BackButtonManager> instance;

    int backButtonID = InputButton::kBack;

    // The handlers keep the names by which scene data may bind them; every player's back key does the same.
    void CheckBackButtonPlayerOne() { leavePageOnScreen(); }
    void CheckBackButtonOtherPlayers() { leavePageOnScreen(); }
    bool returnIfSpecialConditionAvailable() const { return false; }
    bool CheckIfMonetizationDisplayedOnScreen() const { return false; }

private:
    void onCreate() override;
    void onFirstRun() override;
    void leavePageOnScreen();
};

}  // namespace QX::Generics
