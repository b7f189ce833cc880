#pragma once

#include "engine/physics/Collider.h"

namespace engine {

struct Relief;

/// A terrain's square grid of heights, in the terrain's own space. Points are x and z.
class HeightGrid {
public:
    HeightGrid(const Relief& relief, int seed, int cells, float cellSize);

    int cells() const { return field_->columns - 1; }
    float cellSize() const { return field_->cellSize; }
    float halfSize() const { return static_cast<float>(cells()) * cellSize() / 2; }
    std::shared_ptr<const HeightField> field() const { return field_; }

    Vec2 pointOf(glm::ivec2 corner) const { return Vec2(corner) * cellSize() - halfSize(); }
    /// Beyond its edges the land goes on as its mirror image, so that the horizon is never bare.
    glm::ivec2 folded(glm::ivec2 corner) const;
    Vec3 vertex(glm::ivec2 corner) const;
    /// These two look `reach` cells to each side. A bulge is the corner's rise over the ground there, per metre.
    Vec3 cornerNormal(glm::ivec2 corner, int reach) const;
    float bulgeAt(glm::ivec2 corner, int reach) const;

    /// On the very triangles that the collider has.
    float heightAt(Vec2 point) const;
    Vec3 normalAt(Vec2 point) const;
    /// The greatest height that scenery may reach there without standing in the way of a course or a flat.
    float ceilingAt(Vec2 point) const;

    /// Calls `change(point, height, ceiling)` for the corners in a rectangle; it may set the last two.
    template <class Change>
    void reshape(Vec2 low, Vec2 high, Change change) {
        const glm::ivec2 first = glm::max(cellOf(low), 0);
        const glm::ivec2 last = glm::min(cellOf(high) + 1, cells());
        for (glm::ivec2 corner = first; corner.y <= last.y; ++corner.y) {
            for (corner.x = first.x; corner.x <= last.x; ++corner.x) {
                change(pointOf(corner), field_->heights[indexOf(corner)], ceilings_[indexOf(corner)]);
            }
        }
    }

private:
    /// The heights at low x, low z, high x and high z.
    Vec4 heightsAround(glm::ivec2 corner, int reach) const;
    glm::ivec2 cellOf(Vec2 point) const { return glm::floor((point + halfSize()) / cellSize()); }
    int indexOf(glm::ivec2 corner) const { return corner.y * field_->columns + corner.x; }

    std::shared_ptr<HeightField> field_;
    std::vector<float> ceilings_;
};

}  // namespace engine
