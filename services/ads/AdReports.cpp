/*
 * Passes the ad mediator's events on to analytics and to the attribution service. reportAdEvents
 * subscribes one handler to each event; four of them look up an event name by ad format, and the
 * fifth turns a paid impression into a revenue report for both services. reportAdRevenue is the
 * attribution half alone, and AdmobAdsManager calls it directly for its own network.
 */
#include "services/ads/AdReports.h"

#include "kits/analytics/Analytics.h"
#include "services/analytics/FirebaseAnalytics.h"

namespace {

constexpr const char* kCurrency = "USD";

/// The dashboards know the events by these spellings. A format without a name is not reported.
struct EventNames {
    std::string_view interstitial, rewarded, appOpen, banner;

    std::string_view of(AdFormat format) const {
        if (format == AdFormat::Interstitial) return interstitial;
        if (format == AdFormat::Rewarded) return rewarded;
        if (format == AdFormat::AppOpen) return appOpen;
        // Formats such as the medium rectangle and the rewarded interstitial fall through to the
        // empty name.
        return format == AdFormat::Banner ? banner : "";
    }
};

constexpr EventNames kLoaded{"max_int_ad_loaded", "max_rewded_ad_loaded", "max_appopen_ad_loaded",
                             "max_banner_ad_loaded"};
constexpr EventNames kLoadFailed{"max_int_ad_load_fail", "max_rewded_ad_load_fail", "max_appopeen_ad_load_fail",
                                 "max_banner_ad_load_fail"};
// The banner is left out here and in the next table, so its name is empty and its displays and
// display failures go unreported.
constexpr EventNames kDisplayed{"max_int_ad_show", "max_rewded_ad_show", "max_appopen_ad_show"};
constexpr EventNames kDisplayFailed{"max_int_ad_show_fail", "max_rewded_ad_show_fail", "max_appopeen_ad_show_fail"};

auto reporter(const EventNames& names) {
    // The handler keeps a reference to the table, not a copy, so the table must live as long as
    // the subscription. The constants above do; a temporary would not.
    return [&names](const AdInfo& ad) {
        if (!names.of(ad.format).empty()) FirebaseAnalytics::Event(std::string(names.of(ad.format)));
    };
}

void reportImpression(const AdNetwork& mediator, const AdInfo& ad) {
    // Analytics is skipped until it is ready, but the attribution report below is sent either way.
    if (FirebaseAnalytics::isInitialized() && FirebaseAnalytics::Instance) {
        Json impression;
        impression.set("ad_platform", mediator.platformName()).set("ad_source", ad.source).set("ad_unit_name", ad.unit);
        impression.set("ad_format", nameOf(ad.format)).set("value", ad.revenue()).set("currency", kCurrency);
        FirebaseAnalytics::Instance->analytics->logEvent("ad_impression", impression);
    }
    Json extras;
    extras.set("ad_unit", ad.unit).set("ad_type", nameOf(ad.format)).set("placement", ad.placement);
    // The revenue goes out twice, as a number and as text in the extras: 0.0125 also becomes
    // "0.0125".
    reportAdRevenue(mediator, ad.revenue(), extras.set("ecpm_payload", fmt::format("{}", ad.revenue())));
}

}  // namespace

void reportAdEvents(AdNetwork& mediator, const Tracked& owner) {
    mediator.loaded.subscribe(owner, reporter(kLoaded));
    mediator.loadFailed.subscribe(owner, reporter(kLoadFailed));
    mediator.displayed.subscribe(owner, reporter(kDisplayed));
    mediator.displayFailed.subscribe(owner, reporter(kDisplayFailed));
    // The mediator is held by reference and must outlive this subscription.
    mediator.paid.subscribe(owner, [&mediator](const AdInfo& ad) { reportImpression(mediator, ad); });
}

void reportAdRevenue(const AdNetwork& network, double revenue, const Json& extras) {
    // Without an attribution sink in the scene the report is dropped, not queued.
    if (const auto attribution = findComponent<AttributionSink>()) {
        attribution->logAdRevenue({"af_ad_revenue", network.platformName(), revenue, kCurrency, extras});
    }
}
