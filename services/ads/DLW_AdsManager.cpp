/*
 * Decides whether a request for an advertisement goes on to the wrapper or to the AdMob component,
 * and keeps no state of its own. Showing a banner, an interstitial, a rewarded video or an
 * app-open advertisement needs a connection, the settings manager, HideAllAds off and the flag of
 * that kind on. Full-screen requests set the wrapper's AdShown before they hand over.
 */
#include "services/ads/DLW_AdsManager.h"

#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "services/ads/AdmobAdsManager.h"
#include "services/ads/AdsManagerWrapper.h"

namespace {

using enum AD_Placeholders;

Ref<AdsManagerWrapper> wrapper() {
    return AdsManagerWrapper::Instance;
}

// The manager is tested separately because remoteFlag answers false without one, and a false
// HideAllAds would then read as permission to show.
bool adsAreOn() {
    return DLW_AdsManager::IsInternetAvailable() && RemoteConfigManager::Instance && !remoteFlag(HideAllAds);
}

bool isAllowed(AD_Placeholders kind) {
    return adsAreOn() && remoteFlag(kind);
}

/// The resume that follows is then not taken for the player's return.
void noteAdShown() {
    if (wrapper()) wrapper()->AdShown = true;
}

/// Whether a banner view may change; when not, says why in the words that the caller gives.
bool mayChangeView(AD_Placeholders kind, std::string_view flagOff, std::string_view noWrapper) {
    const bool allowed = remoteFlag(kind);
    if (!allowed) {
        logInfo("{}", flagOff);
    } else if (!wrapper()) {
        logInfo("{}", noWrapper);
    }
    // True only with a wrapper present, so the callers use wrapper() without a test of their own.
    return allowed && wrapper();
}

bool mayShowView(AD_Placeholders kind) {
    return adsAreOn() && mayChangeView(kind, "No Banner Ads To Show", "NO Banner Ads Or Instance Found");
}

// Leaves out the network and HideAllAds, so a banner can still be taken down after the connection
// drops or advertisements are switched off.
bool mayHideView(AD_Placeholders kind) {
    return RemoteConfigManager::Instance &&
           mayChangeView(kind, "No Banner Ads to Hide", "NO Banner Ads to Hide Or Instance Found");
}

}  // namespace

bool DLW_AdsManager::IsInternetAvailable() {
    return device().isOnline;
}

void DLW_AdsManager::CheckNetworkConnection() {
    if (wrapper()) wrapper()->CheckNetworkConnection();
}

void DLW_AdsManager::ShowBanner() {
    if (mayShowView(CanShowBanner)) wrapper()->ShowBanner(AdPosition::TopCenter);
}

void DLW_AdsManager::HideBanner() {
    if (mayHideView(CanShowBanner)) wrapper()->HideBanner();
}

void DLW_AdsManager::ShowAdaptiveBanner() {
    if (mayShowView(CanShowAdaptiveBanner)) wrapper()->ShowRectBanner(AdPosition::BottomLeft);
}

void DLW_AdsManager::HideAdaptiveBanner() {
    if (mayHideView(CanShowAdaptiveBanner)) wrapper()->HideRectBanner();
}

bool DLW_AdsManager::IsInterstitialLoaded() {
    return wrapper() && wrapper()->isInterStitialAvailable();
}

void DLW_AdsManager::ShowInterstitial(AD_Placeholders sequenceID, bool showAdaptive) {
    if (!isAllowed(CanShowInterstitial)) return;
    // A placement whose flag is off gets the top banner instead, which passes its own gates, and
    // showAdaptive plays no part. With CanShowInterstitial on and OnSettings off, a request for
    // OnSettings ends here.
    if (!remoteFlag(sequenceID)) return ShowBanner();
    // This is also false without a wrapper, so wrapper() needs no further test below.
    if (!IsInterstitialLoaded()) {
        if (showAdaptive) ShowAdaptiveBanner();
        return logInfo("Ads Instance Not Found! Interstitial Not Available");
    }
    if (prefs().getInt(kStartShowAppOpenKey) == 0) prefs().setInt(kStartShowAppOpenKey, 1);
    noteAdShown();
    wrapper()->ShowInterstitial();
    logInfo("Interstial");
}

bool DLW_AdsManager::IsRewardedVideoAvailable() {
    return isAllowed(CanShowRewarded) && wrapper() && wrapper()->IsRewardedVideoAvailable();
}

// A refused request drops the action without running it, so a caller must not wait for it.
void DLW_AdsManager::ShowRewardedVideo(AdAction rewardedFuction) {
    if (!isAllowed(CanShowRewarded)) return;
    if (!wrapper()) return logInfo("Ads Instance Not Found!");
    noteAdShown();
    wrapper()->ShowRewardedVideo(std::move(rewardedFuction), {});
}

bool DLW_AdsManager::IsRewardedInterstitialAvailable() {
    return isAllowed(CanShowRewardedInterstitial) && AdmobAdsManager::Instance() &&
           AdmobAdsManager::Instance()->IsRewardedInterstitialAdReady();
}

void DLW_AdsManager::ShowRewardedInterstitial(AdAction rewardedFuction, AdAction SkipFunction,
                                              AdAction /*claimBtnFunction*/) {
    if (!RemoteConfigManager::Instance) return;
    if (!AdmobAdsManager::Instance()) return logInfo("Ads Instance Not Found!");
    noteAdShown();
    AdmobAdsManager::Instance()->ShowRewardedInterstitialAd(std::move(rewardedFuction), std::move(SkipFunction));
}

void DLW_AdsManager::ShowAppOpen(AD_Placeholders sequenceID) {
    // Two flags must agree: the one for the kind and the one for the placement, such as
    // CanShowAppOpenOnStart.
    if (!isAllowed(CanShowAppOpen) || !remoteFlag(sequenceID)) return;
    noteAdShown();
    if (AdmobAdsManager::Instance()) AdmobAdsManager::Instance()->RequestAndShowOpenAppAd();
}
