/*
 * Holds the registry of benchmarks and the tools they measure with: frames of fixed length,
 * processor and clock time, medians, peak memory and the printed result.
 */
#include "tools/bench/Benchmark.h"

#include <sys/resource.h>

#include <chrono>

#include "engine/platform/System.h"

namespace bench {
namespace {

constexpr int kRuns = 7;
constexpr double kKibibytesPerMebibyte = 1024;

}  // namespace

std::map<std::string_view, Benchmark::Action>& Benchmark::all() {
    // Benchmarks enter themselves while globals are being constructed, in no fixed order across
    // files. A local static exists from the first call on, whichever comes first.
    static std::map<std::string_view, Action> benchmarks;
    return benchmarks;
}

void BenchWorld::frames(int count) {
    for (int frame = 0; frame < count; ++frame) world.runFrame(kFrame);
}

void report(std::string_view name, double value) {
    printResult("{}={:.5g}", name, value);
    // Sends each figure out at once, even into a pipe.
    std::fflush(stdout);
}

double median(const std::function<double()>& sample) {
    std::array<double, kRuns> samples;
    std::ranges::generate(samples, sample);
    std::ranges::sort(samples);
    // Of 7 sorted samples this is the fourth, so up to three outliers on one side cannot become
    // the result.
    return samples[kRuns / 2];
}

double cpuSeconds(const std::function<void()>& work) {
    const double start = processCpuSeconds();
    work();
    return processCpuSeconds() - start;
}

double clockSeconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double medianCpuSeconds(const std::function<void()>& work) {
    return median([&work] { return cpuSeconds(work); });
}

double peakMemoryMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kibibytes.
    return static_cast<double>(usage.ru_maxrss) / kKibibytesPerMebibyte;
}

}  // namespace bench
