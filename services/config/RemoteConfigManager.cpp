#include "services/config/RemoteConfigManager.h"

#include "core/idioms/Singleton.h"
#include "engine/platform/Device.h"
#include "engine/reflect/ArgumentList.h"
#include "engine/reflect/EnumNames.h"
#include "engine/storage/KeyValueStore.h"
#include "kits/config/ConfigSource.h"

REGISTER_ENUM(AD_Placeholders, HideAllAds, CanShowAppOpen, CanShowAppOpenOnStart, CanShowAppOpenOnResume, CanShowBanner,
              CanShowInterstitial, CanShowRewarded, CanShowAdaptiveBanner, CanShowUpdatePanel, CurrentVersion,
              UseNoInternetPopup, FlexibleNetworkCheck, CanShowRewardedInterstitial, RateUsTimer, CappingTime, OnMode,
              OnPlayerSelection, OnGamePlay, OnLevelSelection, OnSettings, OnDailyReward);
REGISTER_ENUM(RemoteConfigVariableType, BoolType, IntegerType, FloatType, StringType, JsonType);

REGISTER(RemoteConfigVariable) {
    FIELDS(placeholderName, variableType, boolValue, integerValue, floatValue, stringValue, jsonValue);
}

REGISTER(RemoteConfigManager) {
    FIELDS(source, remoteConfigVariables);
    METHODS(InitializeAfterInternet);
    METHODS_WITH_LIST(SetCustomBoolPlaceholder);
}

namespace {

using Type = RemoteConfigVariableType;

/// What is missing, or of another type, takes the type's own default rather than the shipped one.
KeyValueStore::Value cacheValueOf(const Json& fetched, Type type) {
    switch (type) {
        case Type::BoolType:
            return RemoteConfigManager::ConvertBoolToInteger(fetched.flag().value_or(false));
        case Type::IntegerType:
            return fetched.whole().value_or(0);
        case Type::FloatType:
            return static_cast<float>(fetched.decimal().value_or(0));
        case Type::StringType:
            return fetched.text().value_or("");
        case Type::JsonType:
            break;
    }
    return fetched.isObject() || fetched.isList() ? fetched.dump() : "{}";
}

void readCached(RemoteConfigVariable& variable) {
    const std::string key = nameOf(variable.placeholderName);
    const Type type = variable.variableType;
    if (type == Type::BoolType) variable.boolValue = prefs().getInt(key, variable.boolValue ? 1 : 0) != 0;
    if (type == Type::IntegerType) variable.integerValue = prefs().getInt(key, variable.integerValue);
    if (type == Type::FloatType) variable.floatValue = prefs().getFloat(key, variable.floatValue);
    if (type == Type::StringType) variable.stringValue = prefs().getString(key, variable.stringValue);
    if (type == Type::JsonType) variable.jsonValue = prefs().getString(key, variable.jsonValue);
}

}  // namespace

void RemoteConfigManager::onCreate() {
    // Read now, so that whoever asks during the first frame gets the cached values too.
    if (keepAcrossScenes(Instance, *this)) readCache();
}

void RemoteConfigManager::InitializeAfterInternet() {
    if (!isInitialized) startUp();
}

void RemoteConfigManager::startUp() {
    readCache();
    if (device().isOnline && !source->isSignedIn()) source->signInAnonymously();
    runInBackground(*this, source->prepareFetch(), [this](const ConfigResponse& response) {
        if (response.status == ConfigResponse::Status::Success) ApplyRemoteConfig(response);
    });
}

void RemoteConfigManager::ApplyRemoteConfig(const ConfigResponse& response) {
    isInitialized = true;
    for (const RemoteConfigVariable& variable : remoteConfigVariables) {
        const std::string key = nameOf(variable.placeholderName);
        prefs().set(key, cacheValueOf(response.values[key], variable.variableType));
    }
    readCache();
    logInfo("RemoteConfigInIt");
}

void RemoteConfigManager::SetCustomBoolPlaceholder(AD_Placeholders placeholder, int value) {
    prefs().setInt(nameOf(placeholder), value);
    readCache();
}

void RemoteConfigManager::readCache() {
    for (RemoteConfigVariable& variable : remoteConfigVariables) readCached(variable);
}

const RemoteConfigVariable& RemoteConfigManager::find(AD_Placeholders placeholder) const {
    static const RemoteConfigVariable kAbsent{.boolValue = false};
    const auto found = std::ranges::find(remoteConfigVariables, placeholder, &RemoteConfigVariable::placeholderName);
    if (found != remoteConfigVariables.end()) return *found;
    logWarning("The remote configuration has no entry for {}", nameOf(placeholder));
    return kAbsent;
}

bool remoteFlag(AD_Placeholders placeholder) {
    return RemoteConfigManager::Instance && RemoteConfigManager::Instance->GetRemoteConfigBoolValue(placeholder);
}
