/*
 * Draws each number by advancing one 64-bit state, so results depend on the seed and on the order
 * of calls.
 */
#include "engine/math/Random.h"

namespace engine {

// SplitMix64: neighbouring seeds give unrelated sequences.
std::uint32_t Random::next() {
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15ULL;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
}

float Random::value() {
    constexpr unsigned kFloatBits = 24;
    // A float holds 24 significant bits, so the largest result is just below 1 and cannot round up
    // to it.
    return static_cast<float>(next() >> (32U - kFloatBits)) / (1U << kFloatBits);
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

int Random::range(int low, int high) {
    if (high <= low) return low;
    const auto width = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales 32 random bits to the width: half of their range with a width of 6 gives 3.
    return static_cast<int>(low + static_cast<std::int64_t>(next() * width >> 32U));
}

Vec3 Random::insideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws; as arguments in parentheses it could differ
        // between compilers.
        const Vec3 point{range(-1.F, 1.F), range(-1.F, 1.F), range(-1.F, 1.F)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace engine
