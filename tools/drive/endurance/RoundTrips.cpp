#include <malloc.h>

#include "engine/base/Census.h"
#include "engine/base/Strings.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Routines.h"
#include "tools/drive/Option.h"
#include "tools/drive/endurance/Tour.h"

namespace drive {
namespace {

/// The first trips fill the caches.
constexpr int kWarmUpTrips = 4;
constexpr std::int64_t kBytesPerKibibyte = 1024;
/// The renderer's and the loader's threads hold some mebibytes more or less, by timing alone: 4.7 MiB at most
/// between two trips on a loaded machine.
constexpr std::int64_t kHeapNoiseKibibytes = 8 * 1024;

struct Gauge {
    std::string_view name;
    std::int64_t (*read)();
    /// The growth that still counts as flat.
    std::int64_t slack = 0;
};

std::int64_t heapKibibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd) / kBytesPerKibibyte;
}

constexpr Gauge kGauges[] = {{"objects", []() -> std::int64_t { return service<Hierarchy>().objectCount(); }},
                             {"tracked", [] { return census.tracked; }},
                             {"subscribers", [] { return census.subscribers; }},
                             {"routines", []() -> std::int64_t { return service<Routines>().count(); }},
                             {"heap_kib", heapKibibytes, kHeapNoiseKibibytes}};

/// An advertisement or a dialog may be up at any one reading, so it is the lowest of each half that must not rise.
void expectFlat(const Gauge& gauge, std::span<const std::int64_t> readings) {
    const std::size_t half = readings.size() / 2;
    const std::int64_t early = std::ranges::min(readings.first(half));
    const std::int64_t late = std::ranges::min(readings.last(half));
    if (late > early + gauge.slack) throw Failure(fmt::format("{} grew from {} to {}", gauge.name, early, late));
}

void makeRoundTrips(Driver& driver, const Option& trips) {
    if (trips.whole() < 2) throw Failure("it takes two trips to compare");
    Tour tour(driver, [&driver] { driver.draw(); });
    std::map<const Gauge*, std::vector<std::int64_t>> readings;
    for (int trip = 1; trip <= kWarmUpTrips + trips.whole(); ++trip) {
        driver.activity = fmt::format("round trip {}", trip);
        tour.goRound();
        driver.forgetLog();
        if (trip <= kWarmUpTrips) continue;
        std::vector<std::string> figures;
        for (const Gauge& gauge : kGauges) {
            figures.push_back(fmt::format("{}={}", gauge.name, readings[&gauge].emplace_back(gauge.read())));
        }
        printResult("{}", join(figures, " "));
    }
    for (const Gauge& gauge : kGauges) expectFlat(gauge, readings[&gauge]);
}

Option option("--round-trips", "N", "Go through menu, mission and race, and fail if anything piles up", makeRoundTrips);

}  // namespace
}  // namespace drive
