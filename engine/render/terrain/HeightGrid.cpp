/*
 * Stores heights and ceilings at the corners of a square grid and answers questions about the
 * surface between them. The constructor fills the heights from a relief, and reshape() can change
 * them later. Lookups go through folded(), so any corner, even far outside, finds a stored value.
 */
#include "engine/render/terrain/HeightGrid.h"

#include <limits>

#include "engine/render/terrain/Relief.h"

namespace engine {

HeightGrid::HeightGrid(const Relief& relief, int seed, int cells, float cellSize)
    : field_(std::make_shared<HeightField>(HeightField{cells + 1, cells + 1, cellSize})),
      ceilings_((cells + 1) * (cells + 1), std::numeric_limits<float>::max()) {
    // The heights need their full size before reshape(), which hands out references into them.
    field_->heights.resize(ceilings_.size());
    reshape(Vec2(-halfSize()), Vec2(halfSize()),
            [&](Vec2 point, float& height, float&) { height = relief.heightAt(point, seed, halfSize()); });
}

// Repeats every 2 * cells() corners, there and back. With 8 cells, corner 10 reads corner 6 and
// corner -3 reads corner 3. The inner abs is needed because % keeps the sign of a negative number.
glm::ivec2 HeightGrid::folded(glm::ivec2 corner) const {
    if (std::min(corner.x, corner.y) >= 0 && std::max(corner.x, corner.y) <= cells()) return corner;
    return cells() - glm::abs(glm::abs(corner) % (2 * cells()) - cells());
}

// Only the height is folded; x and z stay where they were asked for.
Vec3 HeightGrid::vertex(glm::ivec2 corner) const {
    const Vec2 point = pointOf(corner);
    return {point.x, field_->heights[indexOf(folded(corner))], point.y};
}

Vec4 HeightGrid::heightsAround(glm::ivec2 corner, int reach) const {
    const auto height = [&](int x, int z) { return vertex(corner + glm::ivec2(x, z)).y; };
    return {height(-reach, 0), height(0, -reach), height(reach, 0), height(0, reach)};
}

// Uses the height differences across the corner. With 10 m cells and a reach of 1, land that
// climbs 10 m per cell along x gives (-20, 20, 0), a slope of 45 degrees.
Vec3 HeightGrid::cornerNormal(glm::ivec2 corner, int reach) const {
    const Vec4 around = heightsAround(corner, reach);
    return glm::normalize(
        Vec3(around[0] - around[2], 2 * static_cast<float>(reach) * cellSize(), around[1] - around[3]));
}

float HeightGrid::bulgeAt(glm::ivec2 corner, int reach) const {
    const float mean = glm::dot(heightsAround(corner, reach), Vec4(0.25F));
    return (vertex(corner).y - mean) / (static_cast<float>(reach) * cellSize());
}

float HeightGrid::heightAt(Vec2 point) const {
    const glm::ivec2 cell = cellOf(point);
    const Vec2 inside = (point - pointOf(cell)) / cellSize();
    const auto height = [&](int x, int z) { return vertex(cell + glm::ivec2(x, z)).y; };
    // The cell is cut from corner (1, 0) to corner (0, 1), and the sign tells on which side the
    // point lies. Both formulas agree on the cut, so the surface has no step there.
    const float beyondDiagonal = inside.x + inside.y - 1;
    if (beyondDiagonal <= 0) return height(1, 0) * inside.x + height(0, 1) * inside.y - height(0, 0) * beyondDiagonal;
    return height(1, 0) * (1 - inside.y) + height(0, 1) * (1 - inside.x) + height(1, 1) * beyondDiagonal;
}

Vec3 HeightGrid::normalAt(Vec2 point) const {
    const float reach = cellSize() / 2;
    const auto fall = [&](Vec2 offset) { return heightAt(point - offset) - heightAt(point + offset); };
    return glm::normalize(Vec3(fall({reach, 0}), 2 * reach, fall({0, reach})));
}

float HeightGrid::ceilingAt(Vec2 point) const {
    // Half a cell is added because cellOf() rounds down, and the nearest corner is wanted.
    return ceilings_[indexOf(folded(cellOf(point + cellSize() / 2)))];
}

}  // namespace engine
