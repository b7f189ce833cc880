#pragma once

#include "engine/physics/Volume.h"

// Solved exactly rather than by the library's iteration: of the short lines that trace a path frame by frame, exactly
// one must hit a gate, or a lap is counted twice or not at all. The shapes are centred on the origin.
namespace engine {

std::optional<LineHit> lineIntoBox(Vec3 from, Vec3 to, Vec3 halfSize);
std::optional<LineHit> lineIntoSphere(Vec3 from, Vec3 to, float radius);

}  // namespace engine
