#pragma once

#include "vehicles/base/VehicleComponent.h"

namespace QX::Generics {

/// The steps of an aircraft's init list that enter it in a race. They do nothing in a scene without a track.
class RacerSetup : public VehicleComponent {
public:
    /// The slot is the roster index, so the players start at the back.
    bool takeGridSlot();
    bool takeHudWidgets();
};

}  // namespace QX::Generics
