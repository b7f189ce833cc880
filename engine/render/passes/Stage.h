#pragma once

#include "engine/render/View.h"
#include "engine/render/sky/Sky.h"

namespace engine {

namespace gl {
class Shader;
}

/// What every pass of one camera shares: its view, and the light and air.
struct Stage {
    View view;
    Sky sky;

    /// Puts a shader that includes stage.glsl to use, with the values of that file set.
    const gl::Shader& use(std::string_view shader, std::string_view defines = {}) const;
};

}  // namespace engine
