/*
 * Reshapes a height grid for lines of flight and level sites. A course becomes a chain of short
 * straight pieces, and the land around each is lowered to a valley. A flat measures how far each
 * grid corner lies outside its rectangle, then clears glide paths or blends the land to one level.
 * Both also set a ceiling for scenery. Each edit starts from the heights that the one before left,
 * so their order matters.
 */
#include "engine/render/terrain/Earthworks.h"

#include <limits>

#include "engine/math/Spline.h"
#include "engine/render/terrain/HeightGrid.h"
#include "engine/render/terrain/Noise.h"

namespace engine {
namespace {

constexpr float kPieceLength = 90;
constexpr float kDeepestCut = 900;
/// Valley sides are pushed back by up to this much, in bays of about this width, so that they look weathered.
constexpr float kBayDepth = 55;
constexpr float kBayWidth = 150;
/// Their floors dip by up to this much, but not into the sea.
constexpr float kDipDepth = 16;
constexpr float kLowestDip = 8;
/// Rise over run.
constexpr float kGlideSlope = 0.05F;
constexpr float kApproachSideSlope = 0.75F;
/// The ceiling under which no scenery fits.
constexpr float kNoRoom = std::numeric_limits<float>::lowest();

Vec2 plan(Vec3 point) {
    return {point.x, point.z};
}

// Needs at least one point. An open line repeats its end points as the curve's outer neighbours,
// and a closed one wraps around. A single point gives one piece of no length, which still carves a
// hollow around it.
std::vector<Vec3> smoothed(const std::vector<Vec3>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> line{points.front()};
    for (int i = 0; i < (closed ? count : std::max(count - 1, 1)); ++i) {
        // Points 200 metres apart give floor(2.2) + 1 = 3 pieces.
        const float pieces = std::floor(glm::distance(at(i), at(i + 1)) / kPieceLength) + 1;
        for (float piece = 1; piece <= pieces; ++piece) {
            line.push_back(catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), piece / pieces));
        }
    }
    return line;
}

/// The height of a valley `outside` metres beyond the edge of its floor, or `height` if that is lower already.
float inValley(float height, Vec2 point, float floor, float outside, float steepness) {
    // This is the lowest the result could be, with the deepest dip and bay, so land already below
    // it needs no noise.
    if (height <= floor - kDipDepth + std::max(outside - kBayDepth, 0.F) * steepness) return height;
    const float bay = kBayDepth * clamp01(0.5F + 0.7F * noiseAt(point / kBayWidth, 0));
    // Keeps the dip from taking a floor below 8: a floor at 20 dips by at most 12, and one at 8 or
    // lower not at all.
    const float dip = std::clamp(floor - kLowestDip, 0.F, kDipDepth) * clamp01(0.5F + noiseAt(point / kBayWidth, 1));
    // With a floor at 100, a steepness of 0.9 and a point 155 metres outside, the side stands
    // between 100 - 16 + 100 * 0.9 = 174 and 100 + 155 * 0.9 = 239.5, depending on the noise.
    return std::min(height, floor - dip + std::max(outside - bay, 0.F) * steepness);
}

void carvePiece(HeightGrid& grid, const Course& course, Vec3 from, Vec3 to) {
    const float steepness = std::tan(glm::radians(course.slope));
    // A triangle reaches a cell beyond its corner.
    const float halfWidth = course.width / 2 + grid.cellSize();
    // Far enough out for the side to climb 900 metres above the floor, even behind the deepest
    // bay: at 42 degrees that is about 1000 metres, plus 55.
    const float reach = halfWidth + kBayDepth + kDeepestCut / steepness;
    const Vec2 run = plan(to - from);
    const auto carve = [&](Vec2 point, float& height, float& ceiling) {
        // The minimum of 1 avoids a division by zero for a piece without horizontal length.
        const Vec3 nearest = lerp(from, to, glm::dot(point - plan(from), run) / std::max(glm::dot(run, run), 1.F));
        const float outside = glm::distance(point, plan(nearest)) - halfWidth;
        const float floor = nearest.y - course.clearance;
        // With the line at 145 and a clearance of 45, the floor is at 100 and scenery may reach
        // 122.5. A bare floor gets the lowest float, which no later minimum can raise.
        if (outside <= 0) ceiling = course.bare ? kNoRoom : std::min(ceiling, floor + course.clearance / 2);
        height = inValley(height, point, floor, outside, steepness);
    };
    grid.reshape(plan(glm::min(from, to)) - reach, plan(glm::max(from, to)) + reach, carve);
}

}  // namespace

void Course::carve(HeightGrid& grid, Vec3 origin) const {
    std::vector<Vec3> all = points;
    for (const Ref<SceneObject>& object : objects) {
        // Objects stand in the world, so the origin is taken off to match the points; empty
        // references are passed over.
        if (object) all.push_back(object->position() - origin);
    }
    if (all.empty()) return;
    const std::vector<Vec3> line = smoothed(all, closed);
    for (std::size_t i = 1; i < line.size(); ++i) carvePiece(grid, *this, line[i - 1], line[i]);
}

/// `change` is told where a corner is, how far outside the rectangle, across and along, and the flat's height.
template <class Change>
void Flat::reshapeAround(HeightGrid& grid, Vec3 origin, float reach, Change change) const {
    const Vec3 centre = object ? object->position() - origin : at;
    const Quat toFlat = angleAxis(object ? -object->euler().y : -heading, kUp);
    // Grown by a cell's diagonal, so that a triangle which touches the rectangle has all its
    // corners inside.
    const Vec2 half = size / 2.F + grid.cellSize() * std::sqrt(2.F);
    // A circle around the rectangle covers it at any heading.
    const float radius = glm::length(half) + reach;
    grid.reshape(plan(centre) - radius, plan(centre) + radius, [&](Vec2 point, float& height, float& ceiling) {
        const Vec2 offset = plan(toFlat * (Vec3(point.x, centre.y, point.y) - centre));
        change(point, glm::max(glm::abs(offset) - half, 0.F), centre.y, height, ceiling);
    });
}

// Has to run before level(), because the valley's dips also lower the rectangle itself, by up to
// 16 metres.
void Flat::clearApproaches(HeightGrid& grid, Vec3 origin) const {
    if (approach <= 0) return;
    const auto clear = [&](Vec2 point, Vec2 outside, float level, float& height, float& ceiling) {
        // The distance from the glide path: sideways, and lengthwise only past its end.
        const float astray = glm::length(Vec2(outside.x, std::max(outside.y - approach, 0.F)));
        // The floor climbs 1 metre in 20, so it is 50 metres up after 1000.
        const float floor = level + outside.y * kGlideSlope;
        height = inValley(height, point, floor, astray, kApproachSideSlope);
        // On the path scenery stays below the floor's height; 50 metres beside it, it may rise 100
        // above.
        ceiling = std::min(ceiling, floor + astray * 2);
    };
    reshapeAround(grid, origin, approach + kDeepestCut / kApproachSideSlope, clear);
}

void Flat::level(HeightGrid& grid, Vec3 origin) const {
    reshapeAround(grid, origin, blend, [&](Vec2, Vec2 outside, float level, float& height, float& ceiling) {
        // Unlike a valley, this raises low land too. With a blend of 140, a corner 70 metres out
        // ends halfway between the level and its old height. The minimum of 1 allows a blend of 0.
        height = lerp(level, height, smoothStep(clamp01(glm::length(outside) / std::max(blend, 1.F))));
        // The exact comparison works because reshapeAround() clamps both distances to 0 inside the
        // rectangle.
        if (outside == Vec2(0)) ceiling = kNoRoom;
    });
}

REGISTER(Course) {
    FIELDS(points, objects, closed, width, clearance, slope, bare);
}

REGISTER(Flat) {
    FIELDS(at, heading, object, size, blend, approach);
}

}  // namespace engine
