#pragma once

#include <functional>
#include <string_view>

struct SDL_Window;

namespace engine {

/// Xlib ends the program as soon as the connection to the X server breaks, which would skip the last saves. From now
/// on that calls the leave of `leaveWhenTheDisplayIsLost` instead. Called before the video opens its display, so that a
/// display that goes at once is caught too: until `catchOnlyTheDisplayOf` names the game's, every X display is.
void catchDisplayLoss();

/// From now on only the X display that `window` is on is caught. Others are left to what Xlib did before.
void catchOnlyTheDisplayOf(SDL_Window* window);

/// What to do when the display goes away: save what can be saved, and end the program with `line`, which says so.
/// It runs inside whatever call found the loss, often one of the graphics library's, which cannot go on without
/// its display and may crash if it is let go on: so it must not return. Without one, the program ends with the line.
void leaveWhenTheDisplayIsLost(std::function<void(std::string_view line)> leave);

}  // namespace engine
