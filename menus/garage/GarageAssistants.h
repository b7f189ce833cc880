#pragma once

#include "core/Game.h"

namespace QX::Generics {

class CurrentText;

/// Opens the garage from another page, and returns there.
class GarageManagerAssistant : public Component {
public:
    void OpenGarage();
    void ExitGarage();
};

/// The buy button's condition, its action, and what it does when it refuses.
class GarageBuyButtonAssistant : public Component {
public:
    bool CheckIfConditions() const;
    void BuyVehicle();
    void WrongResult();
    /// For the page that asks before buying.
    void showName(Ref<CurrentText> label) const;
    void showPrice(Ref<CurrentText> label) const;
};

}  // namespace QX::Generics
