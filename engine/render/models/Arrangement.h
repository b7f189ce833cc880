#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Copies in a row or a ring: each is moved by `step` and turned by `turn` once more than the one before.
struct Repeat {
    int count = 1;
    Vec3 step;
    Vec3 turn;
    /// The share of the copies that is kept, picked at random but always the same.
    float chance = 1;
};

/// Where the copies of a part or a band go: scaled, turned and moved, then repeated, then mirrored in x.
struct Arrangement {
    Vec3 at;
    Quat turn;
    Vec3 scale{1};
    /// Each repeats all that those before it made.
    std::vector<Repeat> repeat;
    bool mirror = false;

    std::vector<Mat4> matrices() const;
};

}  // namespace engine
