#pragma once

#include <array>
#include <memory>

#include "engine/input/Key.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

/// Opens gamepads as they are plugged in, gives each the lowest free number, and passes their events to the input.
class Gamepads {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Ignores the events of other devices.
    void handle(const SDL_Event& event);

private:
    struct Close {
        void operator()(_SDL_GameController* controller) const;
    };

    /// 0 for a pad that is not open.
    int numberOf(int instance) const;
    void open(int deviceIndex);
    void close(int pad);

    std::array<std::unique_ptr<_SDL_GameController, Close>, kMaxPads> controllers_;
};

}  // namespace engine
