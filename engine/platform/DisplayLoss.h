#pragma once

#include <string>

struct SDL_Window;

namespace engine {

/// Xlib ends the program as soon as the connection to the X server breaks, which would skip the last saves. From now
/// on, for the X display that `window` is on, that only marks the display as lost. Other displays are left as they are.
void catchDisplayLoss(SDL_Window* window);
/// Empty while the display is there; once it has gone away, the line that says so.
std::string displayLoss();

}  // namespace engine
