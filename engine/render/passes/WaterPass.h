#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/passes/Stage.h"

namespace engine {

class Ground;
class Water;

/// Draws the sea as an opaque disc around the camera, after the land so that hidden water is never shaded.
class WaterPass {
public:
    WaterPass();
    void draw(const Stage& stage, Water& water);
    void rehearse(const Stage& stage, bool lively);

private:
    void sound(Water& water);
    void drawDisc(const gl::Shader& shader, const gl::Texture& chart);

    Mesh disc_;
    gl::Texture waves_;
    /// The depth of the sea over `charted_`, and what it was sounded for.
    std::optional<gl::Texture> chart_;
    Bounds charted_;
    Ref<Water> water_;
    std::vector<Ground*> grounds_;
};

}  // namespace engine
