#include "engine/platform/FramePacer.h"

#include <thread>
#include <utility>

namespace engine {
namespace {

// A little short of a sixtieth, so that a 60 Hz display's sync sets the pace and the two never beat.
constexpr std::chrono::microseconds kFramePeriod{16'600};

}  // namespace

float FramePacer::waitForFrame() {
    std::this_thread::sleep_until(due_);
    const Time now = Time::clock::now();
    // Oversleeping is made up for in the next frame; a slow frame is not.
    due_ = std::max(due_ + kFramePeriod, now);
    return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
}

}  // namespace engine
