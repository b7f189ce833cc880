/*
 * Computes the height of the land at a point from its settings alone, with no stored state. Noise
 * and hills add to the base, the rim pulls the sum towards its own height near the edges, and the
 * profile and terraces reshape the result, the rim included.
 */
#include "engine/render/terrain/Relief.h"

#include "engine/reflect/Register.h"
#include "engine/render/terrain/Noise.h"

namespace engine {
namespace {

constexpr float kWarpWidth = 520;
// Octaves count up from a layer's seed, so this spacing keeps layers of up to 16 octaves apart.
// For seed 3 the warp uses 768 and 769, the first layer starts at 784 and the second at 800.
constexpr int kSeedsPerLayer = 16;

float heightOf(const NoiseLayer& layer, Vec2 point, int seed) {
    return layer.height * (layer.ridged ? ridgedNoiseAt : fractalNoiseAt)(point / layer.width, seed, layer.octaves);
}

float heightOf(const Hill& hill, Vec2 point) {
    // Falls from 1 at the centre to 0 at the radius; halfway out, the hill has half its height.
    const float nearness = 1 - glm::distance(point, hill.at) / hill.radius;
    return nearness > 0 ? hill.height * smoothStep(nearness) : 0;
}

float terraced(float height, const Terraces& terraces) {
    // Treads keep some of their slope, or they would look machined.
    constexpr float kStrength = 0.85F;
    const float step = std::floor(height / terraces.height);
    // With steps of 40 and a cliff of 0.35, a height of 73 is halfway up its cliff. It moves to 60
    // in full, and to 61.95 at kStrength.
    const float rise = smoothStep(inverseLerp(1 - terraces.cliff, 1, height / terraces.height - step));
    return lerp(height, (step + rise) * terraces.height, kStrength);
}

}  // namespace

float Relief::heightAt(Vec2 point, int seed, float halfSize) const {
    int layerSeed = seed * kSeedsPerLayer * kSeedsPerLayer;
    const Vec2 drift{noiseAt(point / kWarpWidth, layerSeed), noiseAt(point / kWarpWidth, layerSeed + 1)};
    const Vec2 warped = point + drift * warp;

    float height = base;
    for (const NoiseLayer& layer : noise) height += heightOf(layer, point, layerSeed += kSeedsPerLayer);
    for (const Hill& hill : hills) height += heightOf(hill, warped);
    if (rim) {
        const float toEdge = halfSize - std::max(std::abs(point.x), std::abs(point.y));
        height = lerp(rim->height, height, smoothStep(clamp01(toEdge / rim->width)));
    }
    if (profile) height = profile->evaluate(height);
    return terraces ? terraced(height, *terraces) : height;
}

REGISTER(NoiseLayer) {
    FIELDS(width, height, octaves, ridged);
}

REGISTER(Hill) {
    FIELDS(at, radius, height);
}

REGISTER(Terraces) {
    FIELDS(height, cliff);
}

REGISTER(Rim) {
    FIELDS(width, height);
}

REGISTER(Relief) {
    FIELDS(base, noise, hills, warp, rim, profile, terraces);
}

}  // namespace engine
