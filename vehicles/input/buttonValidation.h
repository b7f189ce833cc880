#pragma once

#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

/// Turns a player's validation button into a click on the selected control.
class buttonValidation : public Component {
public:
    int validationButtonID = InputButton::kValidation;

    void CheckValidationButtonPlayerOne();
    /// They may confirm only on the input page.
    void CheckValidationButtonOtherPlayers();

private:
    void onFirstRun() override;
};

}  // namespace QX::Generics
