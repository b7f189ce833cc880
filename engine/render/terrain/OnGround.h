#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Terrain;

/// Sets its object down on the land or the sea when it is created. List it before the object's colliders.
class OnGround : public Component {
public:
    /// By default the first terrain that is active.
    Ref<Terrain> terrain;
    /// How far above the surface the object is put.
    float height = 0;

protected:
    void onCreate() override;
};

}  // namespace engine
