#include "engine/platform/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::function<void(std::string_view)> leaveHandler;

#if defined(SDL_VIDEO_DRIVER_X11)

/// Empty until the window is made: before that, the display that breaks can only be the one that the video opened.
std::string gameDisplay;
XIOErrorHandler otherDisplaysHandler = nullptr;

// Called by Xlib from inside the call that found the loss. Xlib ends the program when it returns.
int leaveOnLoss(Display* display) {
    const std::string name = DisplayString(display);
    if (!gameDisplay.empty() && name != gameDisplay) return otherDisplaysHandler ? otherDisplaysHandler(display) : 0;
    const std::string line = fmt::format("The connection to the display {} was lost", name);
    if (leaveHandler) leaveHandler(line);
    printLine(line);
    std::_Exit(EXIT_FAILURE);
}

/// The X library that SDL uses, held for the program's life so that the handler set in it stays. Null on a machine
/// without one.
void* xlib() {
    static void* const library = dlopen("libX11.so.6", RTLD_LAZY);
    return library;
}

#endif

}  // namespace

void catchDisplayLoss() {
#if defined(SDL_VIDEO_DRIVER_X11)
    const auto setHandler =
        xlib() ? reinterpret_cast<decltype(&XSetIOErrorHandler)>(dlsym(xlib(), "XSetIOErrorHandler")) : nullptr;
    if (!setHandler) return;
    const XIOErrorHandler previous = setHandler(leaveOnLoss);
    if (previous != leaveOnLoss) otherDisplaysHandler = previous;
#endif
}

void catchOnlyTheDisplayOf(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system)) return;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (system.subsystem == SDL_SYSWM_X11) gameDisplay = DisplayString(system.info.x11.display);
#endif
}

void leaveWhenTheDisplayIsLost(std::function<void(std::string_view line)> leave) {
    leaveHandler = std::move(leave);
}

}  // namespace engine
