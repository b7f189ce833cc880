#pragma once

#include "engine/render/SpriteBatch.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/passes/Stage.h"

namespace engine {

/// Blends a batch of sprites over the picture.
class SpritePass {
public:
    /// Where the sprites are: among the meshes, behind them all, or on the lens.
    enum class Place { Scene, Sky, Lens };

    SpritePass();
    void draw(const Stage& stage, const SpriteBatch& sprites, Place place);

private:
    gl::Geometry geometry_;
    gl::Texture shapes_;
};

}  // namespace engine
