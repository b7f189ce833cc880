#pragma once

#include <cstdint>

namespace engine {

/// How many of each there are in the whole program, for finding leaks.
struct Census {
    /// Objects, components, services and whatever else a `Ref` can point at.
    std::int64_t tracked = 0;
    /// Including those whose owner has died, until their event drops them.
    std::int64_t subscribers = 0;
};

inline Census census;

}  // namespace engine
