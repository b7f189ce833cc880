/*
 * Declares the component that drives a rewarded interstitial and an app-open ad through one
 * network object. Each format has its own public state, changed by the methods and by the private
 * event handlers. The rewarded kind carries two caller actions, of which at most one runs; the
 * app-open kind carries a flag that tells a quiet load from one to be shown.
 */
#pragma once

#include "kits/ads/AdNetwork.h"
#include "services/ads/AdAction.h"

// A failed load returns from IsLoading to Idle, which is the state that permits a new request.
enum class AdsViewState { Idle, IsLoading, IsLoaded, IsShowing };

/// The second network's two kinds: the rewarded interstitial and the app-open advertisement.
class AdmobAdsManager : public Component {
public:
    /// Looking it up makes it survive scene loads.
    static Ref<AdmobAdsManager> Instance();

    Ref<AdNetwork> sdk;
    ::AdsType AdsType = ::AdsType::TestAds;
    // These two are the live ids; with test ads SetAdIds uses the network's sample units instead.
    std::string admobRewardedInterstitialId;
    std::string appOpenId_Three_Gb;

    AdsViewState rewardedInterstitialViewState = AdsViewState::Idle;
    AdsViewState admobOpenAppViewState = AdsViewState::Idle;

    void SetAdIds();
    void InitializeAds();

    void RequestAdmobRewardedInterstitial();
    bool IsRewardedInterstitialAdReady() const { return rewardedInterstitialViewState == AdsViewState::IsLoaded; }
    void ShowRewardedInterstitialAd(AdAction RewardFuction, AdAction skipFunction);
    void ShowRewardInterstitial(AdAction RewardFuction, AdAction skipFunction);
    void FailedToLoadRewardedIntersitial();

    void ShowAppOpenOnStart();
    void RequestAndShowOpenAppAd();
    void ShowOpenAppAdIfAvailable();
    void LoadAndShowAppOpenAd();
    void LoadAppOpenOnly();

    void SendPaidEvent(const AdInfo& adValue, const std::string& adUnitIt) const;
    void SendAppsflyerRevenueEvent(const AdInfo& adValue, const std::string& adUnitIt) const;

private:
    static inline Ref<AdmobAdsManager> instance;

    void onCreate() override;
    void onFirstRun() override;
    Routine afterInitialisation();
    void onLoaded(const AdInfo& ad);
    void onLoadFailed(const AdInfo& ad);
    void onOpened(const AdInfo& ad);
    void onShowFailed(const AdInfo& ad);
    void onRewarded(const AdInfo& ad);
    void onClosed(const AdInfo& ad);
    Routine handOver(AdAction AdmobAdsManager::*action, float delay);
    // Returns a reference, so handlers assign through it; each format but app-open shares the
    // rewarded state.
    AdsViewState& stateOf(const AdInfo& ad);

    std::string rewardedInterstitialId;
    std::string admobOpenAppAdsId;
    bool isAdmobInitialized = false;
    // It counts failures since the start, and a successful load does not reset it.
    int rewardedInterFailedCount = 0;
    // handOver empties both of these together.
    AdAction onRewardedInterstitialCompleteAction;
    AdAction onRewardedInterstitialSkipAction;
    bool showsAppOpenWhenLoaded_ = false;
};
