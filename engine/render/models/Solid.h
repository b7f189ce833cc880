#pragma once

#include <optional>
#include <string_view>

#include "engine/render/models/Face.h"

namespace engine {

/// One shape of a model: one of the fields from `box` to `wing` is given. See docs/models-and-terrain.md.
struct Solid {
    std::optional<Vec3> box;
    std::optional<Vec2> panel;
    std::optional<Vec2> cylinder;
    std::optional<Vec2> cone;
    std::optional<Vec3> sphere;
    std::optional<Vec2> torus;
    std::vector<Vec2> lathe;
    std::vector<Vec2> extrude;
    std::vector<Vec3> rod;
    std::vector<Vec4> loft;
    std::vector<Vec4> wing;

    int sides = 8;
    /// Of a torus's tube.
    int tubeSides = 6;
    /// The size of the top of a box or cylinder, or the end of a rod, against that of its foot.
    Vec2 taper{1};
    float radius = 0.1F;
    float depth = 1;
    /// A share of a wing's chord.
    float thickness = 0.12F;
    /// 2 gives a loft oval sections; more makes them squarer.
    float squareness = 2;
    /// Leaves out the two ends, where nobody can see them.
    bool open = false;

    int shapeCount() const;
    /// What is wrong with the shape; empty when nothing is.
    std::string_view shapeFault() const;
    Faces shapeFaces() const;
};

}  // namespace engine
