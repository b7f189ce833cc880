/*
 * Acts as an advertisement network with the game's own posters and views. Loading is a wait of
 * `loadSeconds`, which succeeds when the device is online. Full-screen advertisements wait in
 * `ready_` until `present` hands one to the screen. Views are seen only when both filled and
 * wanted, whichever comes first.
 */
#include "kits/ads/HouseAds.h"

#include "engine/platform/Device.h"
#include "engine/ui/layout/Widget.h"
#include "kits/ads/HouseAdScreen.h"

namespace kits {

REGISTER(HouseAds) {
    FIELDS(platform, screen, banner, rectangle, loadSeconds);
}

void HouseAds::initialise(const std::string& /*key*/) {
    startRoutine(start());
}

Routine HouseAds::start() {
    // Lets `initialise` return before the event is raised.
    co_await nextFrame();
    initialised.raise();
}

void HouseAds::load(AdFormat format, const std::string& unit) {
    startRoutine(fetch({.format = format, .unit = unit, .source = platform}));
}

Routine HouseAds::fetch(AdInfo ad) {
    co_await realSeconds(loadSeconds);
    // Asked after the wait, so the connection at the end decides. A new advertisement replaces a
    // ready one of its format; a failed load leaves that one in place.
    if (device().isOnline) ready_[ad.format] = ad;
    (device().isOnline ? loaded : loadFailed).raise(ad);
}

void HouseAds::present(AdFormat format, const std::string& placement) {
    if (!isReady(format) || screen->isOpen()) return displayFailed.raise({.format = format, .placement = placement});
    // Taken out of `ready_`, so each load serves one showing. When the screen is busy, the line
    // above returns first and the advertisement stays ready.
    AdInfo ad = std::move(ready_.extract(format).mapped());
    ad.placement = placement;

    const bool offersReward = format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
    screen->open(offersReward, [self = Ref(*this), ad](bool earned) {
        if (self && earned) self->rewarded.raise(ad);
        // Tested again, since a listener to `rewarded` may have destroyed this component.
        if (self) self->hidden.raise(ad);
    });
    displayed.raise(ad);
    paid.raise(ad);
}

void HouseAds::showDebugger() {
    logInfo("House advertisements: test mode, consent {}", hasConsent_ ? "given" : "not given");
}

void HouseAds::createView(AdFormat format, const std::string& unit, AdPosition position) {
    // A format without an object is not placed, but its loading still runs and raises its events.
    if (const Ref<SceneObject> view = objectOf(format)) {
        const Vec2 corner = position == AdPosition::TopCenter ? Vec2(0.5F, 1) : Vec2(0);
        view->get<Widget>()->anchor = {corner, corner};
    }
    startRoutine(fillView({.format = format, .unit = unit, .source = platform}));
}

Routine HouseAds::fillView(AdInfo ad) {
    co_await realSeconds(loadSeconds);
    View& view = views_[ad.format];
    view.isFilled = device().isOnline;
    // Applies a wish that `showView` recorded during the wait.
    showView(ad.format, view.isWanted);
    (view.isFilled ? loaded : loadFailed).raise(ad);
    // A view filled while hidden raises `loaded` alone.
    if (view.isFilled && view.isWanted) paid.raise(ad);
}

// The house banner has the one size that the screens leave free for it, so no parameter changes it.
void HouseAds::setViewParameter(AdFormat format, const std::string& name, const std::string& value) {
    logInfo("House advertisements: {} has {}={}", nameOf(format), name, value);
}

void HouseAds::showView(AdFormat format, bool visible) {
    // The wish is kept even when nothing is filled yet, so this may be called before the view has
    // loaded.
    views_[format].isWanted = visible;
    show(objectOf(format), visible && views_[format].isFilled);
}

}  // namespace kits
