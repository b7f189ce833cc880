/*
 * Rotates through promoted apps at random and opens the link of the one on display. The rotate
 * routine sets shown_, which the button's click handler reads, and it runs only if there are ads
 * to draw from.
 */
#include "services/shell/CrossPromotionAdHandler.h"

#include "engine/platform/Device.h"
#include "engine/ui/Ui.h"
#include "services/analytics/FirebaseAnalytics.h"

REGISTER(CrossPromotionAd) {
    FIELDS(title, icon, url);
}

REGISTER(CrossPromotionAdHandler) {
    FIELDS(ads, iconHolder, titleText, urlOpenerBtn);
}

namespace {

constexpr float kSwapSeconds = 1;
constexpr float kShowSeconds = 30;

}  // namespace

void CrossPromotionAdHandler::OpenURL(const std::string& url, const std::string& gamename) {
    device().openUrl(url);
    FirebaseAnalytics::Event("cp_icon_click", "cp_icon_click", "game_name" + gamename);
}

void CrossPromotionAdHandler::onFirstRun() {
    urlOpenerBtn->onClick.subscribe(*this, [this] {
        if (shown_) OpenURL(shown_->url, shown_->title);
    });
    if (!ads.empty()) startRoutine(rotate());
}

Routine CrossPromotionAdHandler::rotate() {
    while (true) {
        adIndexToShow = rng().range(0, countOf(ads));
        // shown_ changes only after this wait, so a click during it still opens the app whose icon
        // is visible. Before the first swap shown_ is empty and a click does nothing.
        co_await realSeconds(kSwapSeconds);
        shown_ = ads[adIndexToShow];
        if (iconHolder) iconHolder->picture = shown_->icon;
        writeOn(titleText, shown_->title);
        co_await realSeconds(kShowSeconds);
    }
}
