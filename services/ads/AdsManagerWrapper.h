#pragma once

#include "kits/ads/AdNetwork.h"
#include "services/ads/AdAction.h"

namespace engine {
class Text;
}  // namespace engine

/// Keeps the mediator's advertisements loaded and shows them, spaces the interstitials out, and watches the network.
/// Screens reach it through `DLW_AdsManager`.
class AdsManagerWrapper : public Component {
public:
    static inline Ref<AdsManagerWrapper> Instance;

    Ref<AdMediator> sdk;
    AdsType adType = AdsType::TestAds;
    std::string SdkKey, InterID, RewardedID, BannerID, RectBannerID, AppOpenID;
    Ref<SceneObject> BannerBar;
    Ref<SceneObject> NoInternetPanel;
    Ref<SceneObject> NoInternetPanelCloseButton;
    bool useNoInternetPopup = false;
    Ref<Text> _log;

    bool InitSucceded = false;
    /// An advertisement has covered the game since the last resume.
    bool AdShown = true;
    bool BannerShown = false;

    void InitializeMax();
    void InitializedMax() { InitializeMax(); }
    /// Tells the mediator whether the player has accepted the terms.
    void updateConsent();

    void LoadInterstitial();
    bool isInterStitialAvailable() const;
    void ShowInterstitial();

    void LoadRewardedAd();
    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo(AdAction obj, const std::string& placement);

    void ShowBanner(AdPosition pos);
    void HideBanner();
    void ShowRectBanner(AdPosition pos);
    void HideRectBanner();

    void ShowAppOpen();
    bool isAppOpenReady() const;
    void setTime1ForAds();
    /// True at most once in 30 s.
    bool isDelayCompleteForAds();

    void CheckNetworkConnection();
    void CheckNetwork();
    void InitializedRemoteConfig();
    void EnableDisableNoInternetPopup(bool status) { show(NoInternetPanel, status); }
    void CheckInternetConnectivity();
    void ShowPanel(Ref<SceneObject> Panel) { show(Panel, true); }
    void HidePanel(Ref<SceneObject> Panel) { show(Panel, false); }
    void Log(const std::string& text);

    void onApplicationPause(bool paused) override;

private:
    void onCreate() override;
    void onFirstRun() override;
    void onUpdate() override;
    void onSdkInitialised();
    void onHidden(const AdInfo& ad);
    Routine capInterstitials();
    Routine watchNetwork();

    bool hasStarted = false;
    /// False while the capping time runs.
    bool isInterstitialShow = true;
    int CappingTime = 0;
    /// As `calendarTime`.
    std::int64_t Time1ForAds = 0;
    AdAction RewardHandle;
    bool isRewarded = false;
    RoutineHandle watchdog_;
};
