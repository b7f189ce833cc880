#pragma once

#include "engine/render/Camera.h"
#include "engine/render/passes/MeshPass.h"
#include "engine/render/passes/ShadowPass.h"
#include "engine/render/passes/SkyPass.h"
#include "engine/render/passes/WaterPass.h"
#include "engine/render/sky/Clouds.h"

namespace engine {

class ScreenFilter;

/// Paints what one camera sees into the current viewport. Each part is made when a scene first needs it.
class ScenePainter {
public:
    /// Returns the number of mesh triangles sent.
    int paint(const Camera& camera, std::span<ScreenFilter* const> filters);

private:
    friend class Rehearsal;

    SpritePass& sprites() { return sprites_ ? *sprites_ : sprites_.emplace(); }
    Clouds& clouds() { return clouds_ ? *clouds_ : clouds_.emplace(); }
    WaterPass& water() { return water_ ? *water_ : water_.emplace(); }
    void collect(const View& view, std::span<ScreenFilter* const> filters);
    void paintSurroundings(const Stage& stage, bool withSky);
    void paintLens(const Stage& stage, std::span<ScreenFilter* const> filters);

    DrawList list_;
    DrawList cloudList_;
    SpriteBatch lens_;
    MeshPass meshes_;
    MeshPass cloudMeshes_;
    SkyPass sky_;
    ShadowPass shadows_;
    std::optional<SpritePass> sprites_;
    std::optional<Clouds> clouds_;
    std::optional<WaterPass> water_;
};

}  // namespace engine
