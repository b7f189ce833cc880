// The showcase scene on each quality level, over the same stretch of its circuit.

#include "engine/render/Quality.h"
#include "engine/scene/DataCheck.h"
#include "tools/bench/picture/DrawnWorld.h"

namespace bench {
namespace {

constexpr int kFrames = 300;

void measureShowcase(int level, std::string_view name) {
    DrawnWorld drawn;
    quality().setLevel(level);
    buildObjects(parseYamlFile(shippedAssets().parent_path() / "tools/bench/picture/Showcase.yaml"));
    const FrameCosts costs = drawn.measure(kFrames);
    report(fmt::format("showcase_fps_{}", name), costs.framesPerSecond);
    report(fmt::format("showcase_cpu_ms_{}", name), costs.cpuMilliseconds);
    report(fmt::format("showcase_triangles_{}", name), costs.triangles);
    // The peak is the whole program's, so this figure counts only when the benchmark is run alone.
    report(fmt::format("showcase_rss_mb_{}", name), peakMemoryMebibytes());
}

const Benchmark kLow("showcase_low", [] { measureShowcase(0, "low"); });
const Benchmark kMedium("showcase_medium", [] { measureShowcase(1, "medium"); });
const Benchmark kHigh("showcase_high", [] { measureShowcase(2, "high"); });

}  // namespace
}  // namespace bench
