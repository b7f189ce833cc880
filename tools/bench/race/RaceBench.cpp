#include "core/race/StepsAssistantModes.h"
#include "engine/platform/Launch.h"
#include "engine/render/Quality.h"
#include "tools/bench/picture/DrawnWorld.h"
#include "tools/common/RaceSetUp.h"

namespace bench {
namespace {

using namespace QX::Generics;

constexpr const char* kHeaviestToDraw = "FrostPeaks";
constexpr const char* kHeaviestToSimulate = "NeonCity";
constexpr int kRaceFrames = 90 * 60;
constexpr int kDrawnFrames = 20 * 60;

void startRace(BenchWorld& game, const char* track, const tools::RaceSetUp& setUp = {}) {
    openFirstScene(track);
    setUp.choose();
    while (!tools::isRaceUnderWay()) game.frames(1);
}

/// Race seconds to a processor second, with eight computer pilots and no picture.
double simulationSpeed() {
    BenchWorld game;
    startRace(game, kHeaviestToSimulate);
    const double spent = cpuSeconds([&] { game.frames(kRaceFrames); });
    return tools::raceSeconds() / spent;
}

/// The first stretch as a player sees it from the back of the field, with the HUD; a computer pilot does the
/// flying.
FrameCosts measureDrawn(int level, std::string_view name) {
    DrawnWorld drawn;
    startRace(drawn.bench(), kHeaviestToDraw, {.mode = GameMode::kArcade, .players = 1});
    findComponent<StepsAssistantModes>()->BAllVehicleWithAI();
    quality().setLevel(level);
    const FrameCosts costs = drawn.measure(kDrawnFrames);
    report(fmt::format("fps_{}", name), costs.framesPerSecond);
    report(fmt::format("cpu_ms_{}", name), costs.cpuMilliseconds);
    report(fmt::format("triangles_{}", name), costs.triangles);
    return costs;
}

const Benchmark kLow("fps_low", [] {
    measureDrawn(0, "low");
    report("rss_mb", peakMemoryMebibytes());
});
const Benchmark kMedium("fps_medium", [] { report("hitch", measureDrawn(1, "medium").hitch); });
const Benchmark kHigh("fps_high", [] { measureDrawn(2, "high"); });
const Benchmark kSimSpeed("sim_speed", [] { report("sim_speed", median(simulationSpeed)); });

}  // namespace
}  // namespace bench
