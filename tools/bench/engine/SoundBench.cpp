/*
 * Times the synthesis of the game's sounds in processor time, with one world open throughout. The
 * first figure adds up the median of each clip under sounds, and the second is the flight music
 * alone.
 */
#include "engine/audio/AudioClip.h"
#include "engine/scene/DataCheck.h"
#include "tools/bench/Benchmark.h"

namespace bench {

namespace {

double synthesisSeconds(const std::string& name) {
    const auto clip = Asset<AudioClip>::named(name);
    return medianCpuSeconds([&] { clip->synthesise(); });
}

const Benchmark kSynthesis("synthesis", [] {
    const BenchWorld bench;
    double effects = 0;
    for (const std::string& name : assetNames("sounds")) effects += synthesisSeconds(name);
    report("synthesis_all_effects_ms", effects * kMilli);
    report("synthesis_flight_music_ms", synthesisSeconds("music/flight") * kMilli);
});

}  // namespace

}  // namespace bench
