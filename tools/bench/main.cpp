#include "tools/bench/Benchmark.h"

using namespace bench;

namespace {

int printUsage() {
    fmt::print(stderr, "Usage: calmvex-bench [NAME...]\nBenchmarks:");
    for (const auto& [name, action] : Benchmark::all()) fmt::print(stderr, " {}", name);
    fmt::print(stderr, "\n");
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    if (!std::ranges::all_of(wanted, [](auto name) { return Benchmark::all().contains(name); })) return printUsage();

    setLogSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) fmt::print(stderr, "{}\n", text);
    });
    for (const auto& [name, action] : Benchmark::all()) {
        if (wanted.empty() || contains(wanted, name)) action();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "calmvex-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
