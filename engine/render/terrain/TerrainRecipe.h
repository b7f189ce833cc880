#pragma once

#include "engine/render/terrain/GroundColors.h"
#include "engine/render/terrain/Relief.h"
#include "engine/render/terrain/Scatter.h"

namespace engine {

/// A kind of country, from data/terrain: its relief, its colours and what stands on it.
struct TerrainRecipe : Relief {
    static constexpr std::string_view kFolder = "terrain";

    /// The side of the square; it is rounded up to whole chunks.
    float size = 6144;
    float cellSize = 24;
    GroundColors colors;
    std::vector<Scatter> scenery;
};

}  // namespace engine
