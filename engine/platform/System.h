#pragma once

#include <cstdint>
#include <string>

// What the real machine says and does. Only the program's host calls these: the game asks `Device` and the clocks.
namespace engine {

int systemMemoryMegabytes();
/// Whether a network interface other than the loopback is up and has an address.
bool systemHasNetwork();
/// In the form of `calendarTime`.
std::int64_t systemCalendarTime();
std::uint64_t systemRandomSeed();
/// The processor time that all the threads of this program have used.
double processCpuSeconds();
void openInBrowser(const std::string& url);

/// From now on SIGINT, SIGTERM and SIGHUP (a closed terminal, which sends it twice) only make `wasAskedToQuit` true. A
/// second SIGINT ends the program at once, as people expect of a second Ctrl-C. A SIGHUP that was ignored when the
/// program started, as under nohup, stays ignored.
void catchQuitSignals();
bool wasAskedToQuit();

/// From now on a write to a pipe that nobody reads any more, or beyond the user's file size limit, fails like any
/// other, rather than end the program.
void letWritesFail();

}  // namespace engine
