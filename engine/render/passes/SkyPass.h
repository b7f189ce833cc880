#pragma once

#include "engine/render/passes/SpritePass.h"

namespace engine {

/// Fills whatever is still empty with the sky's gradient, its stars, and its sun or moon.
class SkyPass {
public:
    SkyPass();
    void draw(const Stage& stage, SpritePass& spritePass);

private:
    void addStars(const Stage& stage);
    void addSun(const Stage& stage);
    void addLight(const View& view, Vec3 direction, float degrees, SpriteShape shape, const Ink& ink);

    Mesh dome_;
    SpriteBatch sprites_;
};

}  // namespace engine
