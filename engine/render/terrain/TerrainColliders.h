#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// Makes the land of the terrain on its object solid.
class TerrainCollider : public Collider {
public:
    ColliderShape shape() const override;
    void checkData() const override;
};

/// Makes the `solid` scenery of the terrain on its object solid.
class SceneryCollider : public TerrainCollider {
public:
    ColliderShape shape() const override;
};

}  // namespace engine
