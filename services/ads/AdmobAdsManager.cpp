/*
 * Loads and shows two ad formats of one network, each moved by its own state from Idle through
 * IsLoading and IsLoaded to IsShowing and back. The methods ask the network for something, and its
 * events, subscribed in onCreate, move the states on. For a rewarded interstitial the caller
 * leaves two actions, and handOver runs one of them after the showing. The ids must be set before
 * the first load, and requests are refused until afterInitialisation has run.
 */
#include "services/ads/AdmobAdsManager.h"

#include "core/idioms/Singleton.h"
#include "engine/storage/KeyValueStore.h"
#include "services/ads/AdReports.h"
#include "services/ads/AdsManagerWrapper.h"
#include "services/ads/DLW_AdsManager.h"

REGISTER(AdmobAdsManager) {
    FIELDS(sdk, AdsType, admobRewardedInterstitialId, appOpenId_Three_Gb);
    // callAfter refers to some of these methods by their names in strings, so a rename has to be
    // made in both places.
    METHODS(InitializeAds, RequestAdmobRewardedInterstitial, FailedToLoadRewardedIntersitial, LoadAppOpenOnly);
}

namespace {

using enum AdsViewState;

/// The reward comes sooner than the skip, and whichever runs drops the other.
constexpr float kRewardDelay = 0.1F;
constexpr float kSkipDelay = 0.2F;
constexpr float kRequestDelay = 0.2F;
constexpr float kRequestAfterReward = 0.5F;
constexpr float kAppOpenReloadDelay = 2;
constexpr int kQuietLoadFailures = 3;

}  // namespace

Ref<AdmobAdsManager> AdmobAdsManager::Instance() {
    // The search runs while no instance is known, so a caller may come before onCreate; with no
    // such component the result is null.
    if (!instance) instance = findComponent<AdmobAdsManager>();
    if (instance) instance->object().makePersistent();
    return instance;
}

void AdmobAdsManager::onCreate() {
    // A duplicate leaves before it subscribes, or each event would be handled twice.
    if (!keepFirst(instance, *this)) return destroyComponent();
    // Looking it up is what keeps it across scenes, and nothing else does so before the first scene has gone.
    Instance();
    // The subscriptions are made here, before onFirstRun starts the network, so that its first
    // event finds a listener.
    sdk->initialised.subscribe(*this, [this] { startRoutine(afterInitialisation()); });
    sdk->loaded.subscribe(*this, &AdmobAdsManager::onLoaded);
    sdk->loadFailed.subscribe(*this, &AdmobAdsManager::onLoadFailed);
    sdk->displayed.subscribe(*this, &AdmobAdsManager::onOpened);
    sdk->displayFailed.subscribe(*this, &AdmobAdsManager::onShowFailed);
    sdk->rewarded.subscribe(*this, &AdmobAdsManager::onRewarded);
    sdk->hidden.subscribe(*this, &AdmobAdsManager::onClosed);
    sdk->paid.subscribe(*this, [this](const AdInfo& ad) {
        SendPaidEvent(ad, ad.format == AdFormat::AppOpen ? appOpenId_Three_Gb : rewardedInterstitialId);
    });
}

void AdmobAdsManager::onFirstRun() {
    SetAdIds();
    InitializeAds();
}

void AdmobAdsManager::SetAdIds() {
    logInfo("Setting Ad IDs. Current AdsType: {}", nameOf(AdsType));
    // The member AdsType hides the enum of the same name, hence the leading colons.
    const bool isTest = AdsType == ::AdsType::TestAds;
    rewardedInterstitialId = isTest ? sdk->sampleUnit(AdFormat::RewardedInterstitial) : admobRewardedInterstitialId;
    admobOpenAppAdsId = isTest ? sdk->sampleUnit(AdFormat::AppOpen) : appOpenId_Three_Gb;
    if (admobOpenAppAdsId.empty()) {
        logError("admobOpenAppAdsId is null or empty after SetAdIds(). Check AdsType or ID assignment.");
    }
}

void AdmobAdsManager::InitializeAds() {
    if (isAdmobInitialized) return logInfo("Admob_AlReady_Initializes");
    // Offline, or with all ads hidden by the remote flag, nothing starts and isAdmobInitialized
    // stays false, so a later call can try again.
    if (DLW_AdsManager::IsInternetAvailable() && !remoteFlag(AD_Placeholders::HideAllAds)) sdk->initialise({});
}

Routine AdmobAdsManager::afterInitialisation() {
    logInfo("Admob_Initialized");
    // Set before anything else, because the request methods return at once while it is false.
    isAdmobInitialized = true;
    if (prefs().getInt(DLW_AdsManager::kStartShowAppOpenKey) == 1) ShowAppOpenOnStart();
    co_await realSeconds(kRequestDelay);
    if (remoteFlag(AD_Placeholders::CanShowRewardedInterstitial)) RequestAdmobRewardedInterstitial();
}

void AdmobAdsManager::RequestAdmobRewardedInterstitial() {
    if (!isAdmobInitialized || !DLW_AdsManager::IsInternetAvailable()) return;
    if (rewardedInterstitialId.empty()) return logInfo("Admob_rewardedInterstitial_Id_Not_Found");
    // Just one ad is held at a time: a call while one is loading, loaded or showing does nothing.
    if (rewardedInterstitialViewState != Idle) return;
    sdk->discard(AdFormat::RewardedInterstitial);
    // The state changes before the load call, so that an answer arriving during that call would
    // not be overwritten.
    rewardedInterstitialViewState = IsLoading;
    sdk->load(AdFormat::RewardedInterstitial, rewardedInterstitialId);
}

void AdmobAdsManager::ShowRewardedInterstitialAd(AdAction RewardFuction, AdAction skipFunction) {
    if (!DLW_AdsManager::IsInternetAvailable()) return;
    // With nothing loaded, neither action is kept or run; a new ad is requested 0.2 seconds later
    // for a later call.
    if (!IsRewardedInterstitialAdReady()) return callAfter(kRequestDelay, "RequestAdmobRewardedInterstitial");
    // Both actions are stored before the ad is presented, so that its events find them.
    onRewardedInterstitialCompleteAction = std::move(RewardFuction);
    onRewardedInterstitialSkipAction = std::move(skipFunction);
    rewardedInterstitialViewState = IsShowing;
    sdk->present(AdFormat::RewardedInterstitial, {});
    logInfo("RewardInter");
}

void AdmobAdsManager::ShowRewardInterstitial(AdAction RewardFuction, AdAction skipFunction) {
    ShowRewardedInterstitialAd(std::move(RewardFuction), std::move(skipFunction));
}

// Also runs when a load fails with nobody waiting; handOver then finds an empty action and stops.
void AdmobAdsManager::FailedToLoadRewardedIntersitial() {
    startRoutine(handOver(&AdmobAdsManager::onRewardedInterstitialSkipAction, kSkipDelay));
}

// Takes a pointer to the member rather than the action itself, so that the action is read after
// the wait. If the ad closes at 0 and the reward comes at 0.05, the reward runs at 0.15 and clears
// both; the skip wakes at 0.2, finds nothing and ends.
Routine AdmobAdsManager::handOver(AdAction AdmobAdsManager::*action, float delay) {
    co_await realSeconds(delay);
    // A copy is needed because the next steps empty the member. Clearing before the call lets the
    // action show another ad without having its new actions wiped.
    const AdAction chosen = this->*action;
    if (!chosen) co_return;
    onRewardedInterstitialCompleteAction = onRewardedInterstitialSkipAction = {};
    chosen();
}

void AdmobAdsManager::ShowAppOpenOnStart() {
    logInfo("............ShowAppOpen (canShowAppOpenOnStart) called");
    DLW_AdsManager::ShowAppOpen(AD_Placeholders::CanShowAppOpenOnStart);
}

void AdmobAdsManager::RequestAndShowOpenAppAd() {
    if (!isAdmobInitialized || !DLW_AdsManager::IsInternetAvailable()) return;
    if (admobOpenAppViewState == Idle) return LoadAndShowAppOpenAd();
    // An ad that is still loading is not shown by this call; whether it appears on arrival depends
    // on how its load was started.
    ShowOpenAppAdIfAvailable();
}

void AdmobAdsManager::ShowOpenAppAdIfAvailable() {
    if (admobOpenAppViewState != IsLoaded) return;
    admobOpenAppViewState = IsShowing;
    sdk->present(AdFormat::AppOpen, {});
}

void AdmobAdsManager::LoadAndShowAppOpenAd() {
    LoadAppOpenOnly();
    // Set after the call, because LoadAppOpenOnly clears it.
    showsAppOpenWhenLoaded_ = true;
}

void AdmobAdsManager::LoadAppOpenOnly() {
    // Whatever app-open ad is held is dropped in any state, without the checks that
    // RequestAndShowOpenAppAd makes.
    sdk->discard(AdFormat::AppOpen);
    admobOpenAppViewState = IsLoading;
    showsAppOpenWhenLoaded_ = false;
    sdk->load(AdFormat::AppOpen, admobOpenAppAdsId);
}

AdsViewState& AdmobAdsManager::stateOf(const AdInfo& ad) {
    return ad.format == AdFormat::AppOpen ? admobOpenAppViewState : rewardedInterstitialViewState;
}

void AdmobAdsManager::onLoaded(const AdInfo& ad) {
    // The state must be IsLoaded first, since ShowOpenAppAdIfAvailable does nothing in any other.
    stateOf(ad) = IsLoaded;
    if (ad.format == AdFormat::AppOpen && showsAppOpenWhenLoaded_) ShowOpenAppAdIfAvailable();
}

void AdmobAdsManager::onLoadFailed(const AdInfo& ad) {
    stateOf(ad) = Idle;
    // A failed app-open is not retried here; its Idle state lets the next request load again.
    if (ad.format == AdFormat::AppOpen) return;
    FailedToLoadRewardedIntersitial();
    // The count goes up before the test, so the fourth failure is the first to be logged.
    if (++rewardedInterFailedCount > kQuietLoadFailures) logInfo("admobRewardedInterFailedToloadThreeTimes");
}

void AdmobAdsManager::onOpened(const AdInfo& ad) {
    stateOf(ad) = IsShowing;
    if (ad.format != AdFormat::AppOpen) logInfo("Rewarded interstitial ad full screen content opened.");
}

void AdmobAdsManager::onShowFailed(const AdInfo& ad) {
    stateOf(ad) = ad.format == AdFormat::AppOpen ? Idle : IsLoaded;
    // The player could not be shown the ad, so the caller gets its skip action.
    if (ad.format != AdFormat::AppOpen) FailedToLoadRewardedIntersitial();
}

void AdmobAdsManager::onRewarded(const AdInfo& /*ad*/) {
    if (onRewardedInterstitialCompleteAction) {
        startRoutine(handOver(&AdmobAdsManager::onRewardedInterstitialCompleteAction, kRewardDelay));
    }
    // The delayed request is refused in any state but Idle, so this has to be set before it runs.
    rewardedInterstitialViewState = Idle;
    callAfter(kRequestAfterReward, "RequestAdmobRewardedInterstitial");
}

void AdmobAdsManager::onClosed(const AdInfo& ad) {
    stateOf(ad) = Idle;
    // The next app-open is fetched quietly after 2 seconds and is not shown on arrival.
    if (ad.format == AdFormat::AppOpen) return callAfter(kAppOpenReloadDelay, "LoadAppOpenOnly");
    // Started after every close, rewarded or not; once the reward has run, both actions are empty
    // and this does nothing.
    startRoutine(handOver(&AdmobAdsManager::onRewardedInterstitialSkipAction, kSkipDelay));
    if (const Ref<AdsManagerWrapper> wrapper = AdsManagerWrapper::Instance) {
        // The mark keeps the wrapper from opening an app-open ad on the resume that follows this
        // one, and the new time restarts its gap.
        wrapper->AdShown = true;
        wrapper->setTime1ForAds();
    }
    logInfo("Rewarded interstitial ad full screen content closed.");
}

void AdmobAdsManager::SendPaidEvent(const AdInfo& adValue, const std::string& adUnitIt) const {
    SendAppsflyerRevenueEvent(adValue, adUnitIt);
}

void AdmobAdsManager::SendAppsflyerRevenueEvent(const AdInfo& adValue, const std::string& adUnitIt) const {
    // Goes to the attribution service alone; no impression is logged with analytics on this path.
    reportAdRevenue(*sdk, adValue.revenue(), Json().set("ad_unit", adUnitIt).set("ad_type", "AdInfo"));
}
