#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>

#include "engine/platform/System.h"

namespace {

using namespace engine;

// Each case runs in a process of its own, since how a signal is handled belongs to the process. It exits 0 when the
// program was asked to quit.
[[noreturn]] void receive(const std::vector<int>& signals) {
    catchQuitSignals();
    for (const int signal : signals) std::raise(signal);
    std::_Exit(wasAskedToQuit() ? 0 : 1);
}

TEST(QuitSignalsDeathTest, AskToQuitAndOnlyASecondInterruptEndsAtOnce) {
    const std::pair<std::vector<int>, std::function<bool(int)>> cases[] = {
        {{}, testing::ExitedWithCode(1)},
        {{SIGHUP, SIGHUP}, testing::ExitedWithCode(0)},  // a closed terminal
        {{SIGTERM, SIGTERM, SIGHUP}, testing::ExitedWithCode(0)},
        {{SIGTERM, SIGINT}, testing::ExitedWithCode(0)},
        {{SIGINT, SIGTERM, SIGHUP}, testing::ExitedWithCode(0)},
        {{SIGINT, SIGINT}, testing::KilledBySignal(SIGINT)}};
    for (const auto& [signals, ending] : cases) EXPECT_EXIT(receive(signals), ending, "") << signals.size();
}

TEST(QuitSignalsDeathTest, AHangUpIgnoredFromTheStartStaysIgnored) {
    const auto underNohup = [] {
        std::signal(SIGHUP, SIG_IGN);
        receive({SIGHUP, SIGHUP});
    };
    EXPECT_EXIT(underNohup(), testing::ExitedWithCode(1), "");
}

TEST(FailedWritesDeathTest, AWriteToAPipeNobodyReadsOrPastTheSizeLimitFailsAndTheProgramGoesOn) {
    const auto writeNowhere = [] {
        letWritesFail();
        int ends[2];
        if (pipe(ends) != 0 || close(ends[0]) != 0) std::_Exit(2);
        const bool pipeFailed = write(ends[1], "x", 1) == -1 && errno == EPIPE;
        const rlimit nothing{0, RLIM_INFINITY};
        std::FILE* file = std::tmpfile();
        const bool fileFailed =
            setrlimit(RLIMIT_FSIZE, &nothing) == 0 && write(fileno(file), "x", 1) == -1 && errno == EFBIG;
        std::_Exit(pipeFailed && fileFailed ? 0 : 1);
    };
    EXPECT_EXIT(writeNowhere(), testing::ExitedWithCode(0), "");
    // What the program starts is not told to go on.
    const auto startShell = [] {
        letWritesFail();
        execl("/bin/sh", "sh", "-c", "kill -PIPE $$", nullptr);
    };
    EXPECT_EXIT(startShell(), testing::KilledBySignal(SIGPIPE), "");
}

}  // namespace
