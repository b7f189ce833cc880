#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/ValueType.h"

namespace engine {

/// Colours by height, blended between their stops. In data: a map from height to colour, lowest first.
class HeightGradient {
public:
    void read(const Node& node, const ReadContext& context);
    bool isEmpty() const { return stops_.empty(); }
    Color at(float height) const;

private:
    std::vector<std::pair<float, Color>> stops_;
};

/// A patchwork of fields on the gentler ground.
struct Patchwork {
    std::vector<Color> colors;
    /// The side of a field, in cells.
    int cells = 8;
    Vec2 heights{0, 1000};
};

/// How a terrain is coloured.
struct GroundColors {
    HeightGradient land;
    /// Takes over on steep ground, between the two `cliffSlopes` in degrees.
    HeightGradient cliffs;
    Vec2 cliffSlopes{30, 42};
    Patchwork fields;
    /// By how much the heights of `land` wander from place to place, as a share.
    float wander = 0.3F;
    /// Lightens or darkens each facet by up to this share.
    float mottle = 0.03F;

    /// `cell` is where on the grid the facet lies.
    Color at(Vec2 cell, float height, Vec3 normal) const;
};

}  // namespace engine
