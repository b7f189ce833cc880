#pragma once

#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

namespace engine {

/// What the functions of Clock.h read. For the engine's own use.
struct Clocks : Service {
    std::int64_t frame = 0;
    double game = 0;
    double real = 0;
    /// The game time up to which physics has been stepped.
    double stepped = 0;
    /// The calendar time at real time 0.
    double calendarOrigin = static_cast<double>(world().options().calendarStart);
    float scale = 1;
    float gameDelta = 0;
    float realDelta = 0;
    bool inStep = false;
    /// Frames go on for the interface alone, and game time stands still.
    bool suspended = false;

    void beginFrame(float realSeconds);
    /// Claims the next physics step, if game time has got that far.
    bool takeStep();
};

/// Forgives the rounding in a sum of frame times, so that a wait of whole frames does not last one more.
inline bool hasReached(double now, double deadline) {
    constexpr double kRounding = 1e-6;
    return now + kRounding >= deadline;
}

}  // namespace engine
