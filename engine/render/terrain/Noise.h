#pragma once

#include "engine/math/Math.h"

namespace engine {

/// Smooth noise in about -1..1 whose bumps are one unit across.
float noiseAt(Vec2 point, int seed);
/// The sum of `octaves` layers of it, each half as wide and half as strong as the one before.
float fractalNoiseAt(Vec2 point, int seed, int octaves);
/// The same with sharp crests, in 0..1.
float ridgedNoiseAt(Vec2 point, int seed, int octaves);
/// In [0, 1), unrelated from one grid point to the next.
float speckleAt(glm::ivec2 point, int seed);

}  // namespace engine
