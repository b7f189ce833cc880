#include "engine/platform/System.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <random>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Lock-free, so that a signal's handler may set it.
std::atomic<bool> askedToQuit = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void askToQuit(int) {
    askedToQuit = true;
}

void catchSignal(int signal, void (*handler)(int), unsigned flags = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = static_cast<int>(SA_RESTART | flags);
    sigaction(signal, &action, nullptr);
}

bool isIgnored(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_IGN;
}

bool isConnection(const ifaddrs& interface) {
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6) &&
           (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

}  // namespace

int systemMemoryMegabytes() {
    return SDL_GetSystemRAM();
}

bool systemHasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* next = first; next; next = next->ifa_next) {
        if (isConnection(*next)) return true;
    }
    return false;
}

std::int64_t systemCalendarTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

std::uint64_t systemRandomSeed() {
    return std::random_device()();
}

double processCpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) logWarning("Could not open {}: {}", url, SDL_GetError());
}

void catchQuitSignals() {
    // The handler stays for SIGTERM and SIGHUP; it goes after the first SIGINT, whose default then ends the program.
    catchSignal(SIGINT, askToQuit, SA_RESETHAND);
    catchSignal(SIGTERM, askToQuit);
    if (!isIgnored(SIGHUP)) catchSignal(SIGHUP, askToQuit);
}

bool wasAskedToQuit() {
    return askedToQuit;
}

void letWritesFail() {
    // A handler that does nothing, unlike an ignore, is not passed on to the programs that the game starts.
    for (const int signal : {SIGPIPE, SIGXFSZ}) catchSignal(signal, [](int) {});
}

}  // namespace engine
