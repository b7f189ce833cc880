#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace engine {

/// How a mesh is drawn, on top of its own vertex colours. The default changes nothing.
struct Material {
    static constexpr std::string_view kFolder = "materials";
    enum class Blend { Opaque, Alpha, Additive };
    /// Painted along the mesh's own x and y or z, whichever the face lies in; meshes need no texture coordinates.
    enum class Pattern { None, Stripes, Chevrons, Checks };

    /// Multiplies the vertex colours.
    Color tint;
    /// Covers the vertex colours, as far as its alpha says.
    Color paint{1, 1, 1, 0};
    /// These two are added to the vertices' own.
    float glow = 0;
    float gloss = 0;
    /// 0..1: how far faces turned to the viewer fade out, leaving a bright outline, as on a bubble. Needs blending.
    float rim = 0;
    /// 0..1: how much haze covers it. Less keeps an objective clear from afar.
    float haze = 1;
    Blend blend = Blend::Opaque;

    Pattern pattern = Pattern::None;
    Color patternColor;
    /// Metres from one repeat to the next.
    float patternSize = 4;
    /// Slides the pattern, in repeats.
    Vec2 textureOffset;
};

}  // namespace engine
