/*
 * Steps the world and the renderer together, finishing each picture before the next frame, and
 * turns the timings into costs for a frame.
 */
#include "tools/bench/picture/DrawnWorld.h"

namespace bench {

void DrawnWorld::warmUp() {
    while (renderer_.warmUp()) continue;
    drawFrame();
}

void DrawnWorld::drawFrame() {
    bench_.frames(1);
    renderer_.drawFrame();
    renderer_.finish();
}

FrameCosts DrawnWorld::measure(int count) {
    constexpr int kWarmUpFrames = 10;
    warmUp();
    for (int i = 0; i < kWarmUpFrames; ++i) drawFrame();
    std::vector<double> times;
    double triangles = 0;
    const double cpu = cpuSeconds([&] {
        for (int i = 0; i < count; ++i) {
            times.push_back(clockSeconds([this] { drawFrame(); }));
            triangles += renderer_.triangleCount();
        }
    });
    std::ranges::sort(times);
    // The times are sorted first: of 200, entry 100 is the median and entry 198 the 99th
    // percentile. At least one frame must have been measured.
    const double usual = times[times.size() / 2];
    return {1 / usual, times[times.size() * 99 / 100] / usual, cpu / count * kMilli, triangles / count};
}

}  // namespace bench
