#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/System.h"
#include "tools/bench/Benchmark.h"

using namespace bench;

namespace {

int printUsage() {
    std::string names;
    for (const auto& [name, action] : Benchmark::all()) names += fmt::format(" {}", name);
    printLine(fmt::format("Usage: calmvex-bench [NAME...]\nBenchmarks:{}", names));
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
    // A reader of the figures that goes away, as `| head` does, must not change the status.
    letWritesFail();
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    if (!std::ranges::all_of(wanted, [](auto name) { return Benchmark::all().contains(name); })) return printUsage();

    setLogSink([](LogLevel level, std::string_view text) {
        if (level != LogLevel::Info) printLine(text);
    });
    bool allRan = true;
    for (const auto& [name, action] : Benchmark::all()) {
        if ((wanted.empty() || contains(wanted, name)) && !runApart(action)) {
            printLine(fmt::format("calmvex-bench: {} failed", name));
            allRan = false;
        }
    }
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    printLine(fmt::format("calmvex-bench: {}", error.what()));
    return EXIT_FAILURE;
}
