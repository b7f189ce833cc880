#pragma once

#include <chrono>

namespace engine {

/// Holds the frame rate to 60 a second by sleeping, where the display's own sync does not.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the real seconds since the last one.
    float waitForFrame();
    /// Forgets the time that has passed, as after a pause.
    void reset() { *this = {}; }

private:
    using Time = std::chrono::steady_clock::time_point;

    Time last_ = Time::clock::now();
    Time due_ = last_;
};

}  // namespace engine
