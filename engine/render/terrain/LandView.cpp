/*
 * Picks the chunks around the camera, drops those that are too far, under the sea or out of view,
 * and draws the rest with cached meshes. A mesh is cached by its chunk, its stride and the strides
 * along its edges, so a chunk can have several. Height ranges and meshes are taken from the grid
 * once, so the grid must have its final shape before a view is made, and must outlive it.
 */
#include "engine/render/terrain/LandView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/Quality.h"
#include "engine/render/terrain/HeightGrid.h"

namespace engine {
namespace {

/// On medium quality, the distances at which the stride doubles.
constexpr float kCoarserFrom[] = {650, 2000, 4400};
/// Haze hides the land before this distance.
constexpr float kReach = 7500;
constexpr int kMapStride = 4;
/// A chunk that no camera has asked for in this many draws is dropped.
constexpr int kDrawsKept = 240;

Vec2 heightRange(const HeightGrid& grid, glm::ivec2 first) {
    Bounds box;
    // The last row and column belong to the next chunk too, hence the inclusive ends.
    for (int z = 0; z <= kChunkCells; ++z) {
        for (int x = 0; x <= kChunkCells; ++x) box.include(grid.vertex(first + glm::ivec2(x, z)));
    }
    return {box.min.y, box.max.y};
}

}  // namespace

// The number of cells has to be a multiple of kChunkCells, or chunks and their mirror images would
// not line up.
LandView::LandView(const HeightGrid& grid, const GroundColors& colors, Vec3 origin)
    : grid_(grid), colors_(colors), origin_(origin), chunksAcross_(grid.cells() / kChunkCells) {
    for (int z = 0; z < chunksAcross_; ++z) {
        for (int x = 0; x < chunksAcross_; ++x)
            heightRanges_.push_back(heightRange(grid, glm::ivec2(x, z) * kChunkCells));
    }
}

void LandView::draw(DrawList& list) {
    const View& view = list.view();
    const float chunkSize = grid_.cellSize() * kChunkCells;
    const Vec2 eye = Vec2(view.position.x - origin_.x, view.position.z - origin_.z) + grid_.halfSize();
    // Chunk indices may be negative or lie past the grid. With chunks of 400 and the eye at 1000,
    // they run from -17 to 21.
    const glm::ivec2 first(glm::floor((eye - kReach) / chunkSize));
    const glm::ivec2 last(glm::floor((eye + kReach) / chunkSize));
    for (glm::ivec2 chunk = first; chunk.y <= last.y; ++chunk.y) {
        for (chunk.x = first.x; chunk.x <= last.x; ++chunk.x) {
            const Bounds bounds = boundsOf(chunk);
            if (bounds.max.y < origin_.y || bounds.distanceTo(view.position) > kReach) continue;
            if (view.frustum.sees(bounds)) list.add(meshOf(chunk, view), glm::translate(Mat4(1), origin_));
        }
    }
    if (++draws_ % kDrawsKept == 0) {
        // Chunks drawn just now are 1 draw old and stay. One last used at draw 250 outlives the
        // sweep at 480 and goes at 720.
        std::erase_if(chunks_, [&](const auto& entry) { return draws_ - entry.second.lastDraw > kDrawsKept; });
    }
}

Bounds LandView::boundsOf(glm::ivec2 chunk) const {
    const glm::ivec2 corner = chunk * kChunkCells;
    // The chunk's middle is folded, as its corner could land on the border of the wrong chunk.
    // With 4 chunks across, chunk 4 takes the heights of chunk 3, and chunk -1 those of chunk 0.
    const glm::ivec2 original = grid_.folded(corner + kChunkCells / 2) / kChunkCells;
    const Vec2 heights = heightRanges_[original.y * chunksAcross_ + original.x];
    const Vec2 low = grid_.pointOf(corner);
    const Vec2 high = grid_.pointOf(corner + kChunkCells);
    return {origin_ + Vec3(low.x, heights.x, low.y), origin_ + Vec3(high.x, heights.y, high.y)};
}

int LandView::strideOf(glm::ivec2 chunk, const View& view) const {
    if (view.orthographic) return kMapStride;
    const float distance = boundsOf(chunk).distanceTo(view.position) / quality().settings().detail;
    // Each threshold passed doubles the stride: 2500 gives 4 at a detail of 1, but 2 at a detail
    // of 2, where it counts as 1250.
    return 1 << std::ranges::count_if(kCoarserFrom, [&](float from) { return distance > from; });
}

const Mesh& LandView::meshOf(glm::ivec2 chunk, const View& view) {
    const int stride = strideOf(chunk, view);
    // Two neighbours arrive at the same stride for the edge they share, the coarser of their own:
    // 2 beside 4 gives 4 on both sides.
    const auto edge = [&](int x, int z) { return std::max(stride, strideOf(chunk + glm::ivec2(x, z), view)); };
    const ChunkKey key{chunk.x, chunk.y, stride, {edge(-1, 0), edge(0, -1), edge(1, 0), edge(0, 1)}};
    const auto [entry, isNew] = chunks_.try_emplace(key);
    if (isNew) entry->second.mesh = makeChunkMesh(grid_, colors_, key);
    entry->second.lastDraw = draws_;
    // A std::map never moves its entries, so meshes returned earlier in a draw stay valid while
    // others are added.
    return entry->second.mesh;
}

}  // namespace engine
