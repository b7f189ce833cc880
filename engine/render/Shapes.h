#pragma once

#include <array>
#include <vector>

#include "engine/render/Mesh.h"

// The few meshes that the renderer needs for itself.
namespace engine {

using Facet = std::array<Vec3, 3>;

/// A ball of radius 1: 20 facets, and four times as many with each split.
std::vector<Facet> ballFacets(int splits);
/// Rings of `spokes` vertices each, facing up: x and z are the spoke's direction, and y is the ring's value.
Mesh ringGrid(const std::vector<float>& ringValues, int spokes);

}  // namespace engine
