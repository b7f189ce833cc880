#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace engine {

/// The machine lacks something that the program needs. Its text is one line for the user.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Calmvex";
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Needs no display and shows nothing: for screenshots, tests and benchmarks.
    bool offscreen = false;
};

/// A window with an OpenGL ES 3 context, which is current for as long as it lives. One exists at a time, and it must
/// outlive the world that draws in it.
class Window {
public:
    /// Throws `PlatformError` when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 pixelSize() const;
    /// In the units of mouse positions, which on a dense screen are larger than pixels.
    glm::ivec2 pointSize() const;
    /// Shows what was drawn.
    void present();
    void showCursor(bool visible);
    void keepScreenAwake(bool awake);

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
