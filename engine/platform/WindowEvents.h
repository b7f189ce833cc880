#pragma once

#include "engine/platform/Gamepads.h"
#include "engine/platform/Window.h"

namespace engine {

/// Passes what happens to the window and the devices on to the world's `Input` and `Device`.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : window_(window) {}

    void poll();
    /// Sleeps until there is an event; false when none came in that time.
    bool wait(float seconds) const;

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event) const;
    void postPointer(int x, int y) const;

    const Window& window_;
    Gamepads gamepads_;
};

}  // namespace engine
