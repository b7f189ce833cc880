#pragma once

#include "engine/ui/paint/Shapes.h"

namespace engine {

struct Region;

/// Shows the part of a picture that falls in `shape` when the whole of it covers `whole`.
void fillPicture(Painter& painter, const RoundedBox& shape, const Wash& wash, const Region& region,
                 const Bounds2& whole);

}  // namespace engine
