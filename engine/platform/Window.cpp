/*
 * Opens SDL's video, then a window, then an OpenGL ES context, each of which needs the one before.
 * The members of `Window` are declared in that order, so they are built in it and released in
 * reverse, also when a later step throws. Failures surface as `PlatformError`. An offscreen window
 * takes the same path, but skips the settings for display and typing.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/platform/DisplayLoss.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestSize{320, 240};
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
constexpr std::string_view kNoGraphics = "OpenGL ES 3.0 is not available";

// Call it straight after the SDL function that failed: the text in brackets is SDL's latest error,
// which another call may replace.
[[noreturn]] void fail(std::string_view what) {
    throw PlatformError(fmt::format("{} ({})", what, SDL_GetError()));
}

// SDL falls back on these by itself, and the game would run with nobody able to see it.
bool isInvisibleDriver(std::string_view driver) {
    // A driver named in the environment was chosen on purpose, so it passes even when it shows
    // nothing.
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

// Where no window manager stretches it, a window fills the screen only by being that large.
glm::ivec2 firstSize(const WindowOptions& options) {
    SDL_DisplayMode desktop;
    // `desktop` is filled only if the query succeeds; otherwise the requested size has to do.
    if (!options.fullscreen || SDL_GetDesktopDisplayMode(0, &desktop) != 0) return options.size;
    return {desktop.w, desktop.h};
}

SDL_Window* createWindow(const WindowOptions& options) {
    // The attributes must be set before the window is created, because SDL chooses the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, CHAR_BIT);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const glm::ivec2 size = firstSize(options);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) fail(kNoGraphics);
    return window;
}

}  // namespace

// SDL reads these hints as it starts, so they come before `SDL_InitSubSystem`.
Window::Video::Video(bool offscreen) {
    // Otherwise SDL would install its own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL would also report each touch as a mouse event, and one finger would arrive as
    // both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The override priority makes the hint win over an SDL_VIDEODRIVER set in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!offscreen) catchDisplayLoss();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("No display was found");
    if (offscreen || !isInvisibleDriver(SDL_GetCurrentVideoDriver())) return;
    // No destructor runs for an object whose constructor throws, so the video started above is
    // closed by hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw PlatformError("No display was found (the game needs an X11 or Wayland desktop)");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video_(options.offscreen),
      window_(createWindow(options), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail(kNoGraphics);
    if (options.offscreen) return;
    catchOnlyTheDisplayOf(window_.get());
    SDL_StopTextInput();  // an input method would swallow the keys that steer
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    // Adaptive sync first: a late frame then tears once, rather than halving the rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    // At least 1 each way, so that code dividing by the size never meets a zero.
    return glm::max(size, 1);
}

glm::ivec2 Window::pointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    // `WindowEvents::postPointer` divides by this, hence the lower bound of 1.
    return glm::max(size, 1);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::showCursor(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::keepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace engine
