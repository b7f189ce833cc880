#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "core/Game.h"
#include "engine/base/Paths.h"
#include "engine/storage/ScratchFolder.h"

namespace bench {

inline constexpr float kFrame = 1.F / 60;
inline constexpr double kMilli = 1e3;
inline constexpr double kMicro = 1e6;

/// A measurement that `calmvex-bench` can run. Defining one makes it known:
///
///     const Benchmark kIdle("idle", [] { report("idle_us", medianCpuSeconds(work) * kMicro); });
struct Benchmark {
    using Action = void (*)();

    Benchmark(std::string_view name, Action action) { all()[name] = action; }
    static std::map<std::string_view, Action>& all();
};

/// A headless world with a user folder of its own.
struct BenchWorld {
    explicit BenchWorld(const std::filesystem::path& assets = shippedAssets()) : world({assets, userFolder.path()}) {}
    void frames(int count);

    ScratchFolder userFolder;
    World world;
};

/// Prints `name=value`.
void report(std::string_view name, double value);
/// The median of what several calls of `sample` return.
double median(const std::function<double()>& sample);
/// The processor time of all threads, which a busy machine disturbs less than the time on the clock.
double cpuSeconds(const std::function<void()>& work);
double clockSeconds(const std::function<void()>& work);
double medianCpuSeconds(const std::function<void()>& work);

/// How often `operator new` has been called.
std::int64_t allocationCount();
/// The most memory that the program has held at once.
double peakMemoryMebibytes();

}  // namespace bench
