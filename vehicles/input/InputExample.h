#pragma once

#include "core/Game.h"

namespace QX::Generics {

/// Examples of the methods that a button's method lists can name.
class InfoInputsAssistant : public Component {
public:
    float MobileInputExample() const;
    float OtherInputExample() const;
};

/// An example of hearing a button: logs the four events of the first player's left.
class InputExample : public Component {
private:
    void onFirstRun() override;
};

}  // namespace QX::Generics
