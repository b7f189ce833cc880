#pragma once

#include "engine/math/Bounds.h"

namespace engine {

/// Land, as water needs it for its shores and as shadows need it to lie on.
/// Whatever implements it enters `LiveList<Ground>` while it is live.
class Ground {
public:
    /// In world space.
    virtual Bounds groundBounds() const = 0;
    /// The world height of the drawn surface at world x, z inside the bounds; below 0 on the sea bed.
    virtual float groundHeight(float x, float z) const = 0;

protected:
    ~Ground() = default;
};

/// The highest live ground at x, z; far below the sea where there is none.
float groundHeightAt(float x, float z);

}  // namespace engine
