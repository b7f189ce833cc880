/*
 * Runs the main ad mediator and the watch on the network connection. InitializeMax sends the
 * consent and starts the mediator; its answer loads the first ads and subscribes the handlers that
 * reload them after use. Showing is limited by a cap between interstitials and a gap between
 * app-open ads on resume. watchNetwork waits for a connection, or just warns of its lack, and then
 * starts the remote configuration and the mediator again.
 */
#include "services/ads/AdsManagerWrapper.h"

#include "core/idioms/Singleton.h"
#include "engine/ui/graphics/Text.h"
#include "services/ads/AdReports.h"
#include "services/ads/DLW_AdsManager.h"
#include "services/shell/ConsentScript.h"

REGISTER_ENUM(AdsType, TestAds, LiveAds);

REGISTER(AdsManagerWrapper) {
    FIELDS(sdk, adType, SdkKey, InterID, RewardedID, BannerID, RectBannerID, AppOpenID, BannerBar, NoInternetPanel,
           NoInternetPanelCloseButton, useNoInternetPopup, _log);
    // CheckNetwork is repeated by its name in a string, so a rename must be made there too.
    METHODS(InitializeMax, InitializedMax, HideBanner, HideRectBanner, CheckNetwork, EnableDisableNoInternetPopup,
            CheckInternetConnectivity, ShowPanel, HidePanel);
}

namespace {

// The gap has to be exceeded: 30 seconds are too few and 31 are enough.
constexpr int kAppOpenGapSeconds = 30;
constexpr float kShortWait = 0.2F;
constexpr float kLongWait = 0.6F;
constexpr float kFirstStrictCheck = 2;
constexpr float kStrictCheckInterval = 3;

}  // namespace

void AdsManagerWrapper::onCreate() {
    // Just the copy that is kept subscribes, and it does so before onFirstRun starts the mediator.
    if (keepAcrossScenes(Instance, *this)) sdk->initialised.subscribe(*this, &AdsManagerWrapper::onSdkInitialised);
}

void AdsManagerWrapper::onFirstRun() {
    InitializeMax();
    // Until this is set, resumes are ignored by onApplicationPause.
    hasStarted = true;
}

void AdsManagerWrapper::InitializeMax() {
    if (InitSucceded) return;
    // The consent is set before the start, so that the mediator begins with the player's answer.
    updateConsent();
    Log("InitCalled");
    sdk->initialise(SdkKey);
}

void AdsManagerWrapper::updateConsent() {
    sdk->setConsent(ConsentScript::hasAccepted());
}

void AdsManagerWrapper::onSdkInitialised() {
    // A second success event stops here, or the handlers below would be subscribed twice and every
    // report doubled. The flag is also set in time for LoadInterstitial, which tests it.
    if (std::exchange(InitSucceded, true)) return;
    Log("InitSuccess");
    if (adType == AdsType::TestAds) sdk->showDebugger();
    LoadRewardedAd();
    sdk->load(AdFormat::AppOpen, AppOpenID);
    LoadInterstitial();

    sdk->hidden.subscribe(*this, &AdsManagerWrapper::onHidden);
    sdk->rewarded.subscribe(*this, [this](const AdInfo&) { isRewarded = true; });
    reportAdEvents(*sdk, *this);
}

void AdsManagerWrapper::onHidden(const AdInfo& ad) {
    if (ad.format == AdFormat::Rewarded) LoadRewardedAd();
    // A closed app-open ad needs nothing here, as ShowAppOpen loads the next one itself.
    if (ad.format != AdFormat::Interstitial) return;
    startRoutine(capInterstitials());
    LoadInterstitial();
}

// Bars interstitials for CappingTime seconds after one closes, while the next one already loads.
// With 40, an ad closed at 100 allows another from 140.
Routine AdsManagerWrapper::capInterstitials() {
    const Ref<RemoteConfigManager> config = RemoteConfigManager::Instance;
    // Read again at each close, so a changed remote value takes effect; without a configuration
    // the last value stays.
    if (config) CappingTime = config->GetRemoteConfigIntegerValue(AD_Placeholders::CappingTime);
    isInterstitialShow = false;
    co_await realSeconds(static_cast<float>(CappingTime));
    isInterstitialShow = true;
}

void AdsManagerWrapper::LoadInterstitial() {
    if (InitSucceded) sdk->load(AdFormat::Interstitial, InterID);
}

bool AdsManagerWrapper::isInterStitialAvailable() const {
    return InitSucceded && sdk->isReady(AdFormat::Interstitial) && isInterstitialShow;
}

void AdsManagerWrapper::ShowInterstitial() {
    if (isInterStitialAvailable()) sdk->present(AdFormat::Interstitial, {});
}

void AdsManagerWrapper::LoadRewardedAd() {
    sdk->load(AdFormat::Rewarded, RewardedID);
}

bool AdsManagerWrapper::IsRewardedVideoAvailable() const {
    return InitSucceded && sdk->isReady(AdFormat::Rewarded);
}

void AdsManagerWrapper::ShowRewardedVideo(AdAction obj, const std::string& placement) {
    if (!InitSucceded) return;
    // With no video ready the caller's action is dropped and a load is started instead.
    if (!IsRewardedVideoAvailable()) return LoadRewardedAd();
    // If the player closes the video without a reward, this action stays until the next showing
    // replaces it.
    RewardHandle = std::move(obj);
    sdk->present(AdFormat::Rewarded, placement);
}

// The reward is handed over here, so that game code never runs inside the mediator's callback.
void AdsManagerWrapper::onUpdate() {
    // Each member is emptied before the action runs, so a reward is given once and the action may
    // start another video. An empty action has no owner, and calling it does nothing.
    if (std::exchange(isRewarded, false)) std::exchange(RewardHandle, {})();
}

void AdsManagerWrapper::ShowBanner(AdPosition pos) {
    // While a banner is up a second call is ignored, even with another position; HideBanner must
    // come first.
    if (!InitSucceded || BannerShown) return;
    sdk->createView(AdFormat::Banner, BannerID, pos);
    sdk->setViewParameter(AdFormat::Banner, "adaptive_banner", "true");
    sdk->showView(AdFormat::Banner, true);
    Log("Banner Show");
    BannerShown = true;
}

void AdsManagerWrapper::HideBanner() {
    if (!InitSucceded || !BannerShown) return;
    sdk->showView(AdFormat::Banner, false);
    show(BannerBar, false);
    // Clearing this lets the next ShowBanner create the view again, perhaps at another position.
    BannerShown = false;
}

void AdsManagerWrapper::ShowRectBanner(AdPosition pos) {
    if (!InitSucceded) return;
    sdk->createView(AdFormat::MediumRectangle, RectBannerID, pos);
    sdk->showView(AdFormat::MediumRectangle, true);
}

void AdsManagerWrapper::HideRectBanner() {
    if (InitSucceded) sdk->showView(AdFormat::MediumRectangle, false);
}

void AdsManagerWrapper::ShowAppOpen() {
    if (!InitSucceded) return;
    Log("AppOpen Call");
    if (isAppOpenReady()) {
        sdk->present(AdFormat::AppOpen, {});
        Log("AppOpen Show");
    }
    // Reached in both cases: after a showing it fetches the next ad, and otherwise it fetches one
    // for a later call, since nothing here shows it on arrival.
    Log("AppOpen load");
    sdk->load(AdFormat::AppOpen, AppOpenID);
}

bool AdsManagerWrapper::isAppOpenReady() const {
    return sdk->isReady(AdFormat::AppOpen);
}

void AdsManagerWrapper::setTime1ForAds() {
    Time1ForAds = calendarTime();
}

// A true answer also restarts the clock, so it should be asked only when an ad is about to follow.
// After a start at 100, 130 is refused and 131 accepted, and the next yes comes at 162.
bool AdsManagerWrapper::isDelayCompleteForAds() {
    if (calendarTime() - Time1ForAds <= kAppOpenGapSeconds) return false;
    setTime1ForAds();
    return true;
}

void AdsManagerWrapper::onApplicationPause(bool paused) {
    // The order of the tests matters. AdShown is used up on the first resume after an ad, and that
    // resume ends before the clock is asked, so it neither shows an app-open ad nor restarts the
    // gap.
    if (paused || !hasStarted || std::exchange(AdShown, false) || !isDelayCompleteForAds()) return;
    Log("------- APPOPEN On Resume Called.....");
    DLW_AdsManager::ShowAppOpen(AD_Placeholders::CanShowAppOpenOnResume);
}

void AdsManagerWrapper::CheckNetworkConnection() {
    if (!remoteFlag(AD_Placeholders::UseNoInternetPopup)) return;
    if (useNoInternetPopup) CheckNetwork();
    // The flexible mode ends with the single check above; the strict one takes away the close
    // button and keeps checking.
    if (remoteFlag(AD_Placeholders::FlexibleNetworkCheck)) return;
    show(NoInternetPanelCloseButton, false);
    // The test for a pending call keeps repeated calls of this method from stacking up timers.
    if (!isCallPending("CheckNetwork")) callRepeating(kFirstStrictCheck, kStrictCheckInterval, "CheckNetwork");
}

void AdsManagerWrapper::CheckNetwork() {
    // Offline, the strict check's routines would otherwise pile up without end.
    if (!watchdog_.isRunning()) watchdog_ = startRoutine(watchNetwork());
}

// Online, a strict pass takes 0.2 + 0.2 + 0.6 = 1 second, and so ends before the next check, 3
// seconds after the last.
Routine AdsManagerWrapper::watchNetwork() {
    co_await realSeconds(kShortWait);
    // Read once, so a pass keeps its mode even if the remote flag changes while it waits.
    const bool isStrict = !remoteFlag(AD_Placeholders::FlexibleNetworkCheck);
    while (!DLW_AdsManager::IsInternetAvailable()) {
        EnableDisableNoInternetPopup(true);
        co_await realSeconds(kLongWait);
        // The flexible mode warns once and goes on offline, leaving the panel open; the strict
        // mode loops until there is a connection.
        if (!isStrict) break;
    }
    if (isStrict) {
        co_await realSeconds(kShortWait);
        EnableDisableNoInternetPopup(false);
    }
    InitializedRemoteConfig();
    co_await realSeconds(kLongWait);
    // Does nothing once the mediator has started, so repeated passes do no harm to it.
    InitializeMax();
}

void AdsManagerWrapper::InitializedRemoteConfig() {
    if (RemoteConfigManager::Instance) RemoteConfigManager::Instance->InitializeAfterInternet();
}

void AdsManagerWrapper::CheckInternetConnectivity() {
    // Still offline, the panel stays as it is.
    if (DLW_AdsManager::IsInternetAvailable()) EnableDisableNoInternetPopup(false);
}

void AdsManagerWrapper::Log(const std::string& text) {
    // The text is passed as an argument, so braces in it are not read as a format.
    logInfo("{}", text);
    writeOn(_log, text);
}
