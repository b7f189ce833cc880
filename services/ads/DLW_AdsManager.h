#pragma once

#include "services/ads/AdAction.h"
#include "services/config/RemoteConfigManager.h"

/// How every screen asks for an advertisement. A request that the network or the remote settings refuse does nothing.
class DLW_AdsManager {
public:
    /// 1 once an interstitial has been shown on this device, which allows the app-open advertisement at launch.
    static constexpr std::string_view kStartShowAppOpenKey = "StartShowAppOpen";

    static bool IsInternetAvailable();
    static void CheckNetworkConnection();

    static void ShowBanner();
    static void HideBanner();
    /// The medium rectangle, at the bottom left.
    static void ShowAdaptiveBanner();
    static void HideAdaptiveBanner();

    static bool IsInterstitialLoaded();
    /// `sequenceID` is the placement's flag. With `showAdaptive`, the rectangle stands in when none is loaded.
    static void ShowInterstitial(AD_Placeholders sequenceID, bool showAdaptive);

    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(AdAction rewardedFuction);

    static bool IsRewardedInterstitialAvailable();
    /// At most one of the first two actions runs. Ask `IsRewardedInterstitialAvailable` first.
    static void ShowRewardedInterstitial(AdAction rewardedFuction, AdAction SkipFunction,
                                         AdAction claimBtnFunction = {});

    static void ShowAppOpen(AD_Placeholders sequenceID);
};
