#pragma once

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

/// While it lives, a test that hangs, as one whose fault brings back a pipe that waits for a writer, ends within
/// `seconds` and fails, rather than at the test runner's time-out.
class Watchdog {
public:
    static constexpr unsigned kSeconds = 10;

    explicit Watchdog(unsigned seconds = kSeconds) {
        struct sigaction action {};
        action.sa_handler = [](int) {
            constexpr std::string_view kSaid = "FAILED: the test hung, and its watchdog ended it\n";
            std::ignore = write(STDERR_FILENO, kSaid.data(), kSaid.size());
            _exit(EXIT_FAILURE);
        };
        sigaction(SIGALRM, &action, &previous_);
        alarm(seconds);
    }
    ~Watchdog() {
        alarm(0);
        sigaction(SIGALRM, &previous_, nullptr);
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    struct sigaction previous_ {};
};
