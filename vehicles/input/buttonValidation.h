#pragma once

#include "vehicles/input/InfoInputs.h"

namespace QX::Generics {

/// Turns a player's validation button into a click on the selected control.
class buttonValidation : public Component {
public:
    int validationButtonID = InputButton::kValidation;

    void CheckValidationButtonPlayerOne();

private:
    void onFirstRun() override;
    void clickSelected() const;

    std::int64_t lastClickFrame_ = -1;
};

}  // namespace QX::Generics
