/*
 * Turns one square of a height grid into a faceted mesh. The cells are walked at the key's stride,
 * and each step offers two triangles to a builder. It moves corners on the chunk's edges to the
 * neighbour's spacing, drops triangles that collapse or lie deep under water, and adds the others
 * either whole, in one colour, or sliced along the colour contours. The builder carries the mesh
 * and a table of reusable vertices from one triangle to the next.
 */
#include "engine/render/terrain/ChunkMesh.h"

#include "engine/render/models/Face.h"
#include "engine/render/terrain/GroundColors.h"
#include "engine/render/terrain/HeightGrid.h"

namespace engine {
namespace {

using Corner = glm::ivec2;
using Triangle = std::array<Corner, 3>;

constexpr float kHiddenDepth = -3;
constexpr int kCornersAcross = kChunkCells + 1;
/// How many cells away the ground is looked at, to tell a hollow from a crest.
constexpr int kSurroundings = 4;
/// Coarser chunks are too deep in the haze to be worth the triangles that contours cost.
constexpr int kCoarsestSliced = 4;

/// Slides a corner on an edge to one that the neighbour has too. These directions turn no triangle over.
Corner stitched(Corner corner, const ChunkKey& key) {
    // With a stride of 4, 6 goes down to 4 or up to 8. On the coarser side of an edge the corners
    // are multiples already and stay put, and so do the chunk's own four corners, since every
    // stride up to 32 divides 0 and 32.
    const auto down = [](int value, int stride) { return value / stride * stride; };
    const auto up = [&](int value, int stride) { return down(value + stride - 1, stride); };
    if (corner.x == 0) return {0, down(corner.y, key.edgeStrides[0])};
    if (corner.y == 0) return {down(corner.x, key.edgeStrides[1]), 0};
    if (corner.x == kChunkCells) return {kChunkCells, up(corner.y, key.edgeStrides[2])};
    if (corner.y == kChunkCells) return {up(corner.x, key.edgeStrides[3]), kChunkCells};
    return corner;
}

float meanHeight(const Face& face) {
    float sum = 0;
    for (const Vec3& point : face.points) sum += point.y;
    return sum / static_cast<float>(face.points.size());
}

// Holds references to the grid, colours and key, which must outlive it.
class ChunkBuilder {
public:
    ChunkBuilder(const HeightGrid& grid, const GroundColors& colors, const ChunkKey& key)
        : grid_(grid), colors_(colors), key_(key), origin_(Corner(key.x, key.z) * kChunkCells) {
        mesh.faceted = true;
    }

    void add(Triangle corners) {
        face_.points.clear();
        for (Corner& corner : corners) {
            // The moved corner is written back, because the colouring and the vertex table below
            // must use the same corner as the point.
            corner = stitched(corner, key_);
            face_.points.push_back(grid_.vertex(origin_ + corner));
        }
        const std::vector<Vec3>& points = face_.points;
        const Vec3 area = glm::cross(points[1] - points[0], points[2] - points[0]);
        const Vec2 heights{std::min({points[0].y, points[1].y, points[2].y}),
                           std::max({points[0].y, points[1].y, points[2].y})};
        // Stitching can collapse a triangle to a line or a point, which leaves no upward area;
        // leaving here also keeps normalize() from a zero vector. A triangle goes as hidden only
        // if its highest corner is below -3, so slopes that reach the shore stay.
        if (area.y <= 0 || heights.y < kHiddenDepth) return;

        face_.normal = glm::normalize(area);
        // Both comparisons are strict: a triangle that only touches a contour stays whole.
        const auto crosses = [&](float contour) { return heights.x < contour && contour < heights.y; };
        const bool isSliced = key_.stride <= kCoarsestSliced && std::ranges::any_of(colors_.contours, crosses);
        if (isSliced) return addSliced(placeOf(corners));
        addWhole(corners, {colors_.at(placeOf(corners), meanHeight(face_))});
    }

    Mesh mesh;

private:
    // Averages cell and bulge over the three corners, but adds their normals to the face's own, so
    // that the slope also reflects the land around the triangle.
    GroundPlace placeOf(const Triangle& corners) const {
        GroundPlace place;
        Vec3 normals = face_.normal;
        for (const Corner& corner : corners) {
            place.cell += Vec2(grid_.folded(origin_ + corner)) / 3.F;
            place.bulge += grid_.bulgeAt(origin_ + corner, kSurroundings) / 3;
            normals += grid_.cornerNormal(origin_ + corner, key_.stride);
        }
        place.slope = angleBetween(normals, kUp);
        return place;
    }

    /// The triangle brings one vertex of its own, which colours it, and borrows the other two.
    void addWhole(const Triangle& corners, const Finish& finish) {
        for (int i = 0; i < 3; ++i) {
            int& known = vertexAt_[corners[i].y * kCornersAcross + corners[i].x];
            // The third vertex is always new, even where one is known, because it carries this
            // triangle's normal and finish. In the first cell, the first triangle adds three
            // vertices, and the second borrows two of them and adds one.
            if (known < 0 || i == 2) {
                known = countOf(mesh.vertices);
                mesh.vertices.emplace_back(face_.points[i], face_.normal, finish);
            }
            mesh.indices.push_back(known);
        }
    }

    void addSliced(const GroundPlace& place) {
        Face rest = face_;
        Faces slices;
        // Each contour cuts what the one before left over, until nothing remains; a leftover at
        // the end is the last slice. All share one place and differ in mean height: corners at 4,
        // 4 and 10 with a contour at 6 give slices with means of 5 and about 7.3.
        for (const float contour : colors_.contours) {
            const HalfSpace above{-kUp, -contour};
            if (!rest.points.empty()) rest = cut(rest, {&above, 1}, slices);
        }
        if (!rest.points.empty()) slices.push_back(rest);
        for (Face& slice : slices) {
            slice.finish.color = colors_.at(place, meanHeight(slice));
            slice.addTo(mesh);
        }
    }

    const HeightGrid& grid_;
    const GroundColors& colors_;
    const ChunkKey& key_;
    Corner origin_;
    /// The triangle in hand.
    Face face_;
    // Indices into mesh.vertices by corner, or -1. They stay valid because vertices are only ever
    // appended.
    std::vector<int> vertexAt_ = std::vector(kCornersAcross * kCornersAcross, -1);
};

}  // namespace

Mesh makeChunkMesh(const HeightGrid& grid, const GroundColors& colors, const ChunkKey& key) {
    ChunkBuilder builder(grid, colors, key);
    // The stride has to divide 32, or the last step would pass the chunk's edge. A stride of 4
    // offers 8 * 8 * 2 = 128 triangles.
    for (int z = 0; z < kChunkCells; z += key.stride) {
        for (int x = 0; x < kChunkCells; x += key.stride) {
            const Corner alongX{x + key.stride, z};
            const Corner alongZ{x, z + key.stride};
            builder.add({alongX, Corner(x, z), alongZ});
            builder.add({alongX, alongZ, Corner(x, z) + key.stride});
        }
    }
    // A member is not moved on return by itself, so without std::move the mesh would be copied.
    return std::move(builder.mesh);
}

}  // namespace engine
