#pragma once

#include "core/idioms/LayerSlots.h"

namespace QX::Generics {

/// Limits the camera on its object to the layers of some slots; with none listed it leaves the camera alone.
class CamInitParams : public Component {
public:
    std::vector<LayerSlot> cullingMaskList;

protected:
    void onFirstRun() override;
};

}  // namespace QX::Generics
