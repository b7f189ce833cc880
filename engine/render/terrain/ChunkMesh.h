#pragma once

#include <array>

#include "engine/render/Mesh.h"

namespace engine {

class HeightGrid;
struct GroundColors;

inline constexpr int kChunkCells = 32;

/// A square of terrain at one level of detail. Strides are powers of two: the cells from one vertex to the next.
struct ChunkKey {
    int x = 0;
    int z = 0;
    int stride = 1;
    /// Of the edges at low x, low z, high x and high z: the coarser of its own stride and its neighbour's.
    std::array<int, 4> edgeStrides{1, 1, 1, 1};

    auto operator<=>(const ChunkKey&) const = default;
};

/// In the terrain's space, without the sea bed that the water hides. Chunks that agree on an edge leave no crack.
Mesh makeChunkMesh(const HeightGrid& grid, const GroundColors& colors, const ChunkKey& key);

}  // namespace engine
