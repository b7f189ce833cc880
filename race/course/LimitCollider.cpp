/*
 * Builds the wall and roof around a track and draws the wall as glowing tiles near the viewer. The
 * track is reduced to sample points on the ground, a grid is laid over them, and each square adds
 * the pieces of wall where the distance to the nearest sample equals the allowed room. The
 * collider turns these pieces into one mesh when it is created. The fence reads the same pieces on
 * each draw, so what is seen matches what is hit.
 */
#include "race/course/LimitCollider.h"

#include <array>

#include "engine/render/DrawList.h"
#include "race/path/AltPath.h"

namespace QX::Generics {

namespace {

using Wall = LimitCollider::Wall;

constexpr float kCell = 40;
constexpr float kFloor = -100;
constexpr float kTileHeight = 30;
/// The part of its room that a tile fills.
constexpr float kTileFill = 0.9F;

Vec3 raised(Vec2 foot, float height) {
    return {foot.x, height, foot.y};
}

/// The ground plan of a track, and how far a place lies outside the room around it.
class Plan {
public:
    Plan(const Path& track, float room) : room_(room) {
        add(track);
        for (const Ref<AltPath>& section : track.AltPathList) add(*section);
    }

    // The extra cell beyond the room keeps the grid's rim outside the boundary, so the walls close
    // instead of being cut off at the edge.
    Vec2 min() const { return Vec2(bounds_.min.x, bounds_.min.z) - room_ - kCell; }
    Vec2 max() const { return Vec2(bounds_.max.x, bounds_.max.z) + room_ + kCell; }

    // Negative inside the room, 0 on the boundary, positive beyond it. Squared distances are
    // compared, so one root is enough.
    float outsideBy(Vec2 place) const {
        float nearest = std::numeric_limits<float>::max();
        for (const Vec2& point : points_) nearest = std::min(nearest, glm::dot(point - place, point - place));
        return std::sqrt(nearest) - room_;
    }

private:
    void add(const CheckpointLoop& loop) {
        for (const float distance : loop.evenDistances(kCell)) {
            const Vec3 point = loop.pointAt(distance);
            points_.emplace_back(point.x, point.z);
            bounds_.include(point);
        }
    }

    float room_;
    std::vector<Vec2> points_;
    Bounds bounds_;
};

/// Adds the walls that cross one square of a grid laid over the plan. Neighbouring squares meet without a gap.
void traceCell(const Plan& plan, Vec2 corner, std::vector<Wall>& walls) {
    // No point of a square is farther from this corner than its diagonal, about 57, and the
    // distance changes by no more than that on the way. A corner more than 80 from the boundary
    // therefore cannot belong to a crossed square.
    if (std::abs(plan.outsideBy(corner)) > 2 * kCell) return;
    const std::array corners{corner, corner + Vec2(kCell, 0), corner + kCell, corner + Vec2(0, kCell), corner};
    std::optional<Vec2> opened;
    for (int side = 1; side < countOf(corners); ++side) {
        const float from = plan.outsideBy(corners[side - 1]);
        const float to = plan.outsideBy(corners[side]);
        // A side is crossed when its ends lie on different sides of the boundary. Going once round
        // gives an even number of crossings, so each one that opens a wall finds another to close
        // it.
        if ((from < 0) == (to < 0)) continue;
        // With -10 at one end and 30 at the other, the crossing lies a quarter of the way along,
        // 10 from the first corner.
        const Vec2 crossing = lerp(corners[side - 1], corners[side], inverseLerp(from, to, 0));
        if (opened) walls.push_back({*opened, crossing});
        opened = opened ? std::nullopt : std::optional(crossing);
    }
}

void addQuad(TriangleMesh& mesh, const std::array<Vec3, 4>& corners) {
    // The indices must go in before the vertices, as the current vertex count is the number of the
    // first new corner. With 4 vertices present they are 4, 5, 6, 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(countOf(mesh.vertices) + corner);
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
}

TriangleMesh enclosure(const std::vector<Wall>& walls, Vec2 min, Vec2 max, float height) {
    TriangleMesh mesh;
    for (const auto& [from, to] : walls) {
        addQuad(mesh, {raised(from, kFloor), raised(to, kFloor), raised(to, height), raised(from, height)});
    }
    addQuad(mesh, {raised(min, height), {max.x, height, min.y}, raised(max, height), {min.x, height, max.y}});
    return mesh;
}

}  // namespace

REGISTER(LimitCollider) {
    BASE(Collider);
    FIELDS(path, distanceToPath, height);
}

REGISTER(LimitFence) {
    FIELDS(limit, color, reach);
}

void LimitCollider::onCreate() {
    const Plan plan(*path, distanceToPath);
    for (float z = plan.min().y; z < plan.max().y; z += kCell) {
        for (float x = plan.min().x; x < plan.max().x; x += kCell) traceCell(plan, {x, z}, walls_);
    }
    mesh_ = std::make_shared<TriangleMesh>(enclosure(walls_, plan.min(), plan.max(), height));
}

ColliderShape LimitCollider::shape() const {
    ColliderShape result;
    result.kind = ColliderShape::Kind::Mesh;
    result.mesh = mesh_;
    return result;
}

void LimitFence::draw(DrawList& list) {
    const Vec3 eye = list.view().position;
    for (const Wall& wall : limit->walls()) {
        // Measured level from one end of the wall. The middle, where the tiles are centred, is at
        // most about 28 from that end, so the margin of a cell keeps every column that could still
        // show.
        if (glm::distance(raised(wall.from, eye.y), eye) < reach + kCell) drawColumn(list, wall);
    }
}

void LimitFence::drawColumn(DrawList& list, const Wall& wall) const {
    const Vec3 eye = list.view().position;
    const Vec3 across = raised(wall.to - wall.from, 0) * (kTileFill / 2);
    // Starting on a multiple of the tile height fixes the tiles in the world while the eye moves.
    // An eye at 100 with a reach of 150 starts at -60.
    for (float y = std::floor((eye.y - reach) / kTileHeight) * kTileHeight; y < eye.y + reach; y += kTileHeight) {
        const Vec3 centre = raised((wall.from + wall.to) / 2.F, y);
        const float strength = 1 - glm::distance(centre, eye) / reach;
        if (strength <= 0) continue;
        list.sprites().addQuad(centre, across, kUp * (kTileHeight * kTileFill / 2), SpriteShape::Square,
                               {color.withAlpha(color.a * strength)});
    }
}

}  // namespace QX::Generics
