#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/Math.h"

namespace engine {

/// Seeded random numbers that are the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint32_t next();
    /// In [0, 1).
    float value();
    float range(float low, float high);
    /// In [low, high); `low` when that is empty.
    int range(int low, int high);
    Vec3 insideUnitSphere();

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[range(0, i + 1)]);
    }

private:
    std::uint64_t state_;
};

}  // namespace engine
