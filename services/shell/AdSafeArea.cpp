/*
 * Fits panels into the free part of the screen by turning an area in pixels into widget anchors,
 * which are shares of the screen. The manager chooses the reserved strip and stores it in the
 * shared Sim(), which each panel reads in Refresh. Changing Sim() refreshes no panel by itself.
 */
#include "services/shell/AdSafeArea.h"

#include "core/idioms/Singleton.h"
#include "engine/ui/layout/Widget.h"

namespace Lumet {
namespace {

using SimDevice = AdSafeArea::SimDevice;

constexpr float kAdHeight = 5.F / 36;  // of the screen
// Position first, then size, with y counted from the bottom. On a 1920 by 1080 screen this area
// starts at y 150 and is 930 high.
const ScreenArea NSA_AdSpace_Bottom{{0, kAdHeight}, {0, 1 - kAdHeight}};
const ScreenArea NSA_AdSpace_Top{{0, 0}, {0, 1 - kAdHeight}};
constexpr std::array Sims{SimDevice::None, SimDevice::AdSpace_Bottom, SimDevice::AdSpace_Top};

struct ReservedRoom : Service {
    SimDevice sim = SimDevice::None;
};

}  // namespace

REGISTER(AdSafeArea) {
    FIELDS(ConformX, ConformY, Logging);
    METHODS(Refresh);
}

REGISTER(AdSafeAreaManager) {
    FIELDS(adSpaceUI);
    METHODS(SafeAreaEnable, ToggleSafeArea, ToggleAdsSafeAreaSprite);
}

SimDevice& AdSafeArea::Sim() {
    return service<ReservedRoom>().sim;
}

void AdSafeArea::Refresh() {
    const ScreenArea safeArea = GetSafeArea();
    // The screen size is compared too, because the same area in pixels gives other anchors on
    // another screen.
    if (safeArea == LastSafeArea && device().screenSize == LastScreenSize) return;
    LastSafeArea = safeArea;
    LastScreenSize = device().screenSize;
    ApplySafeArea(safeArea);
}

ScreenArea AdSafeArea::GetSafeArea() {
    const Vec2 screen = device().screenSize;
    // Room is reserved only in landscape; an upright or square screen uses the device's own safe
    // area.
    if (Sim() == SimDevice::None || screen.x <= screen.y) return device().safeArea();
    const ScreenArea& share = Sim() == SimDevice::AdSpace_Top ? NSA_AdSpace_Top : NSA_AdSpace_Bottom;
    return {share.position * screen, share.size * screen};
}

void AdSafeArea::ApplySafeArea(ScreenArea r) {
    const Vec2 screen = device().screenSize;
    const glm::bvec2 conforms{ConformX, ConformY};
    // An axis that does not conform takes the full screen. With the top strip at 1920 by 1080 and
    // ConformX off, the size becomes 1920 by 930 and the upper anchor 1 by about 0.861.
    r = {glm::mix(Vec2(0), r.position, conforms), glm::mix(screen, r.size, conforms)};
    const Vec2 end = r.position + r.size;
    // A screen without extent would mean dividing by zero, and a negative corner is refused; the
    // old anchors then stay.
    if (screen.x > 0 && screen.y > 0 && std::min({r.position.x, r.position.y, end.x, end.y}) >= 0) {
        object().get<Widget>()->anchor = {r.position / screen, end / screen};
    }
    if (!Logging) return;
    logInfo("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", object().name,
            r.position.x, r.position.y, r.size.x, r.size.y, screen.x, screen.y);
}

void AdSafeAreaManager::onCreate() {
    if (keepAcrossScenes(Instance, *this)) SafeAreaEnable();
}

void AdSafeAreaManager::SafeAreaEnable() {
    SimIdx = indexOf(Sims, device().isOnline ? SimDevice::AdSpace_Top : SimDevice::None);
    show(adSpaceUI, device().isOnline);
    ToggleSafeArea();
}

void AdSafeAreaManager::ToggleSafeArea() const {
    AdSafeArea::Sim() = Sims[SimIdx];
}

void AdSafeAreaManager::ToggleAdsSafeAreaSprite(bool val) {
    if (val) return SafeAreaEnable();
    // Hides the sprite alone: Sim() is unchanged, so panels go on keeping the strip free.
    show(adSpaceUI, false);
}

}  // namespace Lumet
