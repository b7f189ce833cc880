#pragma once

#include "core/Game.h"

namespace kits {
class ConfigSource;
struct ConfigResponse;
}  // namespace kits

/// The remote settings. Each one's name is its key, at the service and in the cache.
enum class AD_Placeholders {
    HideAllAds,
    CanShowAppOpen,
    CanShowAppOpenOnStart,
    CanShowAppOpenOnResume,
    CanShowBanner,
    CanShowInterstitial,
    CanShowRewarded,
    CanShowAdaptiveBanner,
    CanShowUpdatePanel,
    CurrentVersion,
    UseNoInternetPopup,
    FlexibleNetworkCheck,
    CanShowRewardedInterstitial,
    RateUsTimer,
    CappingTime,
    OnMode,
    OnPlayerSelection,
    OnGamePlay,
    OnLevelSelection,
    OnSettings,
    OnDailyReward
};

enum class RemoteConfigVariableType { BoolType, IntegerType, FloatType, StringType, JsonType };

/// One setting. Only the field of its type is fetched and cached.
struct RemoteConfigVariable {
    AD_Placeholders placeholderName = AD_Placeholders::HideAllAds;
    RemoteConfigVariableType variableType = RemoteConfigVariableType::BoolType;
    bool boolValue = true;
    int integerValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string jsonValue;
};

/// The settings that can change without a new build. The last ones fetched are cached, so that they hold offline.
class RemoteConfigManager : public Component {
public:
    static inline Ref<RemoteConfigManager> Instance;

    Ref<ConfigSource> source;
    std::vector<RemoteConfigVariable> remoteConfigVariables;
    bool isInitialized = false;

    bool GetRemoteConfigBoolValue(AD_Placeholders placeholder) const { return find(placeholder).boolValue; }
    int GetRemoteConfigIntegerValue(AD_Placeholders placeholder) const { return find(placeholder).integerValue; }
    float GetRemoteConfigFloatValue(AD_Placeholders placeholder) const { return find(placeholder).floatValue; }
    std::string GetRemoteConfigStringValue(AD_Placeholders placeholder) const { return find(placeholder).stringValue; }
    std::string GetRemoteConfigJsonValue(AD_Placeholders placeholder) const { return find(placeholder).jsonValue; }

    void InitializeAfterInternet();
    void ApplyRemoteConfig(const ConfigResponse& response);
    void SetCustomBoolPlaceholder(AD_Placeholders placeholder, int value);

    static int ConvertBoolToInteger(bool flag) { return flag ? 1 : 0; }
    static bool ConvertIntegerToBool(int value) { return value != 0; }

private:
    void onCreate() override;
    void onFirstRun() override { startUp(); }
    void startUp();
    void readCache();
    const RemoteConfigVariable& find(AD_Placeholders placeholder) const;
};

/// A remote flag; false in a game without the manager.
bool remoteFlag(AD_Placeholders placeholder);
