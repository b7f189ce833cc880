/*
 * Makes repeatable noise without any tables or state. A hash of a grid point and a seed yields
 * either a plain speckle or a random slope, and smooth noise blends the slopes of the four corners
 * around a point. The layered kinds add up that noise at doubling frequency, with one seed per
 * octave.
 */
#include "engine/render/terrain/Noise.h"

#include <cstdint>

namespace engine {
namespace {

std::uint32_t hash(glm::ivec2 point, int seed) {
    const glm::uvec3 bits(point, seed);
    std::uint32_t value = bits.x * 0x8da6b343U + bits.y * 0xd8163841U + bits.z * 0xcb1ab31fU;
    value = (value ^ value >> 15) * 0x2c1b3c6dU;
    value = (value ^ value >> 12) * 0x297a2d39U;
    return value ^ value >> 15;
}

float slopeFrom(glm::ivec2 corner, Vec2 point, int seed) {
    const std::uint32_t bits = hash(corner, seed);
    // The two halves of the hash become the slopes along x and y, in -1..1.
    const Vec2 gradient = Vec2(bits & 0xffffU, bits >> 16) / 32767.5F - 1.F;
    return glm::dot(gradient, point - Vec2(corner));
}

/// Turning each octave hides the grid that the noise is built on.
Vec2 nextOctave(Vec2 point) {
    // Turns the point by about 37 degrees and doubles its length. The offset keeps the octaves'
    // zeros from meeting at the origin.
    return {1.6F * point.x - 1.2F * point.y + 7.3F, 1.2F * point.x + 1.6F * point.y + 3.1F};
}

}  // namespace

float noiseAt(Vec2 point, int seed) {
    const glm::ivec2 cell(glm::floor(point));
    const Vec2 inside = point - Vec2(cell);
    const Vec2 blend = inside * inside * (3.F - 2.F * inside);
    const auto row = [&](int z) {
        return glm::mix(slopeFrom(cell + glm::ivec2(0, z), point, seed),
                        slopeFrom(cell + glm::ivec2(1, z), point, seed), blend.x);
    };
    return 2 * glm::mix(row(0), row(1), blend.y);
}

float fractalNoiseAt(Vec2 point, int seed, int octaves) {
    float sum = 0;
    float strength = 1;
    for (int octave = 0; octave < octaves; ++octave, strength /= 2) {
        point = nextOctave(point);
        // Halving undoes the doubling, so the first octave has the caller's own scale.
        sum += strength * noiseAt(point / 2.F, seed + octave);
    }
    return sum;
}

float ridgedNoiseAt(Vec2 point, int seed, int octaves) {
    float sum = 0;
    float strength = 0.55F;
    for (int octave = 0; octave < octaves; ++octave) {
        point = nextOctave(point);
        // Crests lie where the noise crosses zero. Noise of 0.25 gives a crest of 0.65, which adds
        // 0.23 in the first octave.
        const float crest = std::max(0.F, 1 - 1.4F * std::abs(noiseAt(point / 2.F, seed + octave)));
        sum += strength * crest * crest;
        // Detail gathers on the crests and leaves the valleys smooth.
        strength *= 0.2F + 0.4F * crest;
    }
    return sum;
}

float speckleAt(glm::ivec2 point, int seed) {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(hash(point, seed) >> 8) / (1 << 24);
}

}  // namespace engine
