#include "engine/platform/DisplayLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::function<void(std::string_view)> leaveHandler;
std::string displayName;

#if defined(SDL_VIDEO_DRIVER_X11)

// The program says it in its own words, once the saves are made.
int keepQuiet(Display*) {
    return 0;
}

// Called by Xlib in place of its own exit, from inside the call that found the loss.
void leaveOnLoss(Display*, void*) {
    const std::string line = fmt::format("The connection to the display {} was lost", displayName);
    if (leaveHandler) leaveHandler(line);
    printLine(line);
    std::_Exit(EXIT_FAILURE);
}

/// From the X library that SDL has loaded; there is none when SDL is on another display.
template <class Function>
Function xlibFunction(const char* name) {
    const std::unique_ptr<void, int (*)(void*)> library(dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD), dlclose);
    return library ? reinterpret_cast<Function>(dlsym(library.get(), name)) : nullptr;
}

void catchXDisplayLoss(Display* display) {
    const auto setHandler = xlibFunction<decltype(&XSetIOErrorHandler)>("XSetIOErrorHandler");
    // Older versions of Xlib end the program whatever the handler does.
    const auto setExitHandler = xlibFunction<decltype(&XSetIOErrorExitHandler)>("XSetIOErrorExitHandler");
    if (!setHandler || !setExitHandler) return;
    setHandler(keepQuiet);
    setExitHandler(display, leaveOnLoss, nullptr);
    displayName = DisplayString(display);
}

#endif

}  // namespace

void catchDisplayLoss(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system)) return;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (system.subsystem == SDL_SYSWM_X11) catchXDisplayLoss(system.info.x11.display);
#endif
}

void leaveWhenTheDisplayIsLost(std::function<void(std::string_view line)> leave) {
    leaveHandler = std::move(leave);
}

}  // namespace engine
