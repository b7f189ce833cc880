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

/// What a facet's colour depends on, besides its height.
struct GroundPlace {
    /// Where on the grid it lies.
    Vec2 cell;
    /// Degrees.
    float slope = 0;
    /// Above 0 on a crest, below 0 in a hollow.
    float bulge = 0;
};

/// How a terrain is coloured.
struct GroundColors {
    HeightGradient land;
    /// Takes over on steep ground, between the two `cliffSlopes` in degrees.
    HeightGradient cliffs;
    Vec2 cliffSlopes{30, 42};
    Patchwork fields;
    /// Facets are cut at these heights, lowest first, so that a beach or a seam of rock has a clean edge.
    std::vector<float> contours;
    /// By how much the heights of `land` wander from place to place, as a share. Shores keep still.
    float wander = 0.3F;
    /// Lightens or darkens each facet by up to this share.
    float mottle = 0.03F;

    Color at(const GroundPlace& place, float height) const;
};

}  // namespace engine
