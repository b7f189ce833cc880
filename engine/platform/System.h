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

/// From now on the first SIGINT, SIGTERM or SIGHUP (a closed terminal) only makes `wasAskedToQuit` true; a second one
/// ends the program.
void catchQuitSignals();
bool wasAskedToQuit();

}  // namespace engine
