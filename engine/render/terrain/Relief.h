#pragma once

#include <optional>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/math/Math.h"

namespace engine {

struct NoiseLayer {
    /// From one bump to the next.
    float width = 1000;
    float height = 100;
    int octaves = 4;
    /// Sharp crests that only add height, in place of rolling ground.
    bool ridged = false;
};

/// A round rise, or a basin when its height is negative.
struct Hill {
    /// x and z.
    Vec2 at;
    float radius = 500;
    float height = 100;
};

struct Terraces {
    float height = 40;
    /// The share of each step that is taken up by its cliff.
    float cliff = 0.35F;
};

/// The height that the land takes towards its edges: below the sea, it makes an island of it.
struct Rim {
    float width = 600;
    float height = -40;
};

/// The shape of the land before anything is built on it. The steps apply in the order of the fields.
struct Relief {
    float base = 0;
    std::vector<NoiseLayer> noise;
    std::vector<Hill> hills;
    /// How far the outlines of hills wander from a circle.
    float warp = 120;
    std::optional<Rim> rim;
    /// Maps each height to a new one: beaches, plains and plateaus.
    std::optional<Curve> profile;
    std::optional<Terraces> terraces;

    /// `halfSize` is the distance from the centre to an edge.
    float heightAt(Vec2 point, int seed, float halfSize) const;
};

}  // namespace engine
