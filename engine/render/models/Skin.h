#pragma once

#include "engine/render/models/Face.h"

namespace engine {

using Outline = std::vector<Vec3>;

/// The solid through a row of outlines with equally many points, facing outwards whichever way they run.
Faces skin(const std::vector<Outline>& outlines, bool closeEnds);

}  // namespace engine
