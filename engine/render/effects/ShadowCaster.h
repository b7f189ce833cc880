#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

namespace gl {
class Texture;
}

/// Lays the outline of the meshes on and below its object on the land, the water or the deck under it.
/// Whatever the sun does, it falls away from the viewer: in sight of a pilot, and closing in as the aircraft sinks.
class ShadowCaster : public Component {
public:
    /// The object's meshes seen from above, and the part of its own space that the picture covers.
    struct Outline {
        std::shared_ptr<gl::Texture> picture;
        Bounds bounds;
    };

    float strength = 0.45F;
    /// The height at which it has faded away.
    float reach = 260;
    /// The layers whose solid, fixed colliders catch it above the land, as a runway or a carrier does.
    LayerMask decks;

    /// Made anew whenever the meshes that show are others; it has no picture while there are none.
    const Outline& outline();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Outline outline_;
    int triangles_ = 0;
    double nextCheck_ = 0;
};

}  // namespace engine
