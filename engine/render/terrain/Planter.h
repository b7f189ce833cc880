#pragma once

#include <set>

#include "engine/math/Random.h"
#include "engine/render/DrawList.h"

namespace engine {

class HeightGrid;
struct Scatter;

/// Finds places for scenery on a terrain. Nothing is put where solid scenery or an object already stands.
class Planter {
public:
    Planter(const HeightGrid& grid, int seed) : grid_(grid), seed_(seed) {}

    /// In the terrain's space, and in no order.
    std::vector<Instance> plant(const Scatter& scatter);

private:
    Vec2 pickPoint(const Scatter& scatter, Random& random) const;
    bool suits(const Scatter& scatter, Vec2 point) const;
    /// Shrinks scenery that nothing can hit, if that makes it fit.
    bool fit(Instance& instance, const Bounds& box, const Scatter& scatter) const;
    void occupy(const Bounds& box);

    const HeightGrid& grid_;
    int seed_;
    int kinds_ = 0;
    std::set<std::pair<int, int>> occupied_;
};

}  // namespace engine
