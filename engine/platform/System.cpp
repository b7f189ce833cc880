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

std::atomic<bool> askedToQuit = false;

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
    struct sigaction action {};
    action.sa_handler = [](int) { askedToQuit = true; };
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    // A write beyond the user's file size limit then fails like any other.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool wasAskedToQuit() {
    return askedToQuit;
}

}  // namespace engine
