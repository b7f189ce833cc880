#pragma once

#include "engine/input/Key.h"

namespace engine {

/// Both give `Key::None` for what the game has no name for.
Key keyAtScancode(int scancode);
Key mouseKey(int sdlButton);

}  // namespace engine
