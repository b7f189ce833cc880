#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
}

namespace QX::Generics {

/// Holds the minimap's camera, which looks straight down, and frames the whole track with it.
class CreateMinimap : public Component {
public:
    Ref<Camera> cam;
    /// The view's size as a multiple of the track's.
    float roomAround = 1.25F;

private:
    void onFirstRun() override;
};

}  // namespace QX::Generics
