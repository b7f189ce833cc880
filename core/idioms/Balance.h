#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// `balance` plus `amount`. It stops at the ends of the range, where a stored balance would wrap round to its opposite.
inline int credited(int balance, int amount) {
    using Range = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + amount, Range::min(), Range::max()));
}
