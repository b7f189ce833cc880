#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "tools/bench/Benchmark.h"

namespace bench {

/// What a stretch of drawn frames cost.
struct FrameCosts {
    /// From the median frame's time on the clock.
    double framesPerSecond;
    /// The 99th-percentile frame time over the median.
    double hitch;
    /// Of all threads, for each frame.
    double cpuMilliseconds;
    double triangles;
};

/// A world that is drawn at 1280 by 720, off the screen and with no frame cap.
class DrawnWorld {
public:
    /// Runs and draws `count` frames, each to its end, after a few that let shaders and meshes be made.
    FrameCosts measure(int count);
    BenchWorld& bench() { return bench_; }
    /// What the player's program does behind its start-up screens.
    void warmUp();
    void drawFrame();

private:
    Window window_{{.offscreen = true}};
    BenchWorld bench_;
    Renderer renderer_;
};

}  // namespace bench
