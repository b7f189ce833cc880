#include "engine/render/terrain/ChunkMesh.h"

#include "engine/render/terrain/GroundColors.h"
#include "engine/render/terrain/HeightGrid.h"

namespace engine {
namespace {

using Corner = glm::ivec2;

constexpr float kHiddenDepth = -3;
constexpr int kCornersAcross = kChunkCells + 1;

/// Each triangle brings one vertex of its own, which colours it, and borrows the other two.
class ChunkBuilder {
public:
    ChunkBuilder(const HeightGrid& grid, const GroundColors& colors, const ChunkKey& key)
        : grid_(grid), colors_(colors), key_(key), origin_(Corner(key.x, key.z) * kChunkCells) {
        mesh.faceted = true;
    }

    void addTriangle(Corner a, Corner b, Corner c) {
        const std::array corners{stitched(a), stitched(b), stitched(c)};
        const std::array points{position(corners[0]), position(corners[1]), position(corners[2])};
        const Vec3 area = glm::cross(points[1] - points[0], points[2] - points[0]);
        if (area.y <= 0 || std::max({points[0].y, points[1].y, points[2].y}) < kHiddenDepth) return;

        const Vec3 normal = glm::normalize(area);
        const Vec2 cell = Vec2(grid_.folded(origin_ + a) + grid_.folded(origin_ + b) + grid_.folded(origin_ + c)) / 3.F;
        const Finish finish{colors_.at(cell, (points[0].y + points[1].y + points[2].y) / 3, normal)};
        for (int i = 0; i < 3; ++i) {
            int& known = vertexAt_[corners[i].y * kCornersAcross + corners[i].x];
            if (known < 0 || i == 2) {
                known = countOf(mesh.vertices);
                mesh.vertices.emplace_back(points[i], normal, finish);
            }
            mesh.indices.push_back(known);
        }
    }

    Mesh mesh;

private:
    Vec3 position(Corner corner) const { return grid_.vertex(origin_ + corner); }

    /// Slides a corner on an edge to one that the neighbour has too. These directions turn no triangle over.
    Corner stitched(Corner corner) const {
        const auto down = [](int value, int stride) { return value / stride * stride; };
        const auto up = [&](int value, int stride) { return down(value + stride - 1, stride); };
        if (corner.x == 0) return {0, down(corner.y, key_.edgeStrides[0])};
        if (corner.y == 0) return {down(corner.x, key_.edgeStrides[1]), 0};
        if (corner.x == kChunkCells) return {kChunkCells, up(corner.y, key_.edgeStrides[2])};
        if (corner.y == kChunkCells) return {up(corner.x, key_.edgeStrides[3]), kChunkCells};
        return corner;
    }

    const HeightGrid& grid_;
    const GroundColors& colors_;
    const ChunkKey& key_;
    Corner origin_;
    std::vector<int> vertexAt_ = std::vector(kCornersAcross * kCornersAcross, -1);
};

}  // namespace

Mesh makeChunkMesh(const HeightGrid& grid, const GroundColors& colors, const ChunkKey& key) {
    ChunkBuilder builder(grid, colors, key);
    for (int z = 0; z < kChunkCells; z += key.stride) {
        for (int x = 0; x < kChunkCells; x += key.stride) {
            const Corner alongX{x + key.stride, z};
            const Corner alongZ{x, z + key.stride};
            builder.addTriangle(alongX, {x, z}, alongZ);
            builder.addTriangle(alongX, alongZ, Corner(x, z) + key.stride);
        }
    }
    return std::move(builder.mesh);
}

}  // namespace engine
