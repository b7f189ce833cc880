#include "engine/platform/Launch.h"
#include "tools/bench/Benchmark.h"
#include "tools/common/RaceSetUp.h"

namespace bench {
namespace {

constexpr int kRaceFrames = 90 * 60;

/// Race seconds to a processor second, with eight computer pilots and no picture.
double simulationSpeed() {
    BenchWorld game;
    openFirstScene("CoralCoast");
    tools::RaceSetUp().choose();
    while (!tools::isRaceUnderWay()) game.frames(1);
    const double spent = cpuSeconds([&] { game.frames(kRaceFrames); });
    return tools::raceSeconds() / spent;
}

const Benchmark kSimSpeed("sim_speed", [] { report("sim_speed", median(simulationSpeed)); });

}  // namespace
}  // namespace bench
