#include <sys/wait.h>
#include <unistd.h>

#include "tools/bench/Benchmark.h"

using namespace bench;

namespace {

int printUsage() {
    fmt::print(stderr, "Usage: calmvex-bench [NAME...]\nBenchmarks:");
    for (const auto& [name, action] : Benchmark::all()) fmt::print(stderr, " {}", name);
    fmt::print(stderr, "\n");
    return EXIT_FAILURE;
}

/// In a process of its own, so that no benchmark finds the memory or the warm caches of another.
bool runApart(Benchmark::Action action) {
    const pid_t child = fork();
    if (child == 0) {
        action();
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    if (!std::ranges::all_of(wanted, [](auto name) { return Benchmark::all().contains(name); })) return printUsage();

    setLogSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) fmt::print(stderr, "{}\n", text);
    });
    bool allRan = true;
    for (const auto& [name, action] : Benchmark::all()) {
        if ((wanted.empty() || contains(wanted, name)) && !runApart(action)) {
            fmt::print(stderr, "calmvex-bench: {} failed\n", name);
            allRan = false;
        }
    }
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "calmvex-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
