/*
 * Fetches the remote settings in the background and serves them to the game from typed fields.
 * Values travel one way, from the response into the key-value store and from there into the
 * fields, so fetched and older cached values reach readers by the same path. The cache is read on
 * creation and again before each fetch. A fetch that fails changes neither the cache nor
 * isInitialized, which lets InitializeAfterInternet try again.
 */
#include "services/config/RemoteConfigManager.h"

#include "core/idioms/Singleton.h"
#include "engine/platform/Device.h"
#include "engine/reflect/ArgumentList.h"
#include "engine/reflect/EnumNames.h"
#include "engine/storage/KeyValueStore.h"
#include "kits/config/ConfigSource.h"
#include "services/shell/ConsentScript.h"

// The registered names serve as keys through nameOf. Renaming an enumerator therefore loses its
// cached value and needs the same change at the service.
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

/// What a person calls each type, for the warning about a value of another.
std::string_view describe(Type type) {
    switch (type) {
        case Type::BoolType:
            return "true or false";
        case Type::IntegerType:
            return "a whole number";
        case Type::FloatType:
            return "a number";
        case Type::StringType:
            return "a text";
        case Type::JsonType:
            break;
    }
    return "a JSON object or list";
}

/// A missing key takes its type's own default rather than the shipped one.
KeyValueStore::Value missingValue(Type type) {
    switch (type) {
        case Type::BoolType:
        case Type::IntegerType:
            // Flags share the whole-number form. A flag missing from a successful response is
            // cached as 0 and reads as false, even though RemoteConfigVariable starts boolValue as
            // true.
            return 0;
        case Type::FloatType:
            return 0.F;
        case Type::StringType:
            return std::string();
        case Type::JsonType:
            break;
    }
    return std::string("{}");
}

/// Nothing when the value is of another type.
std::optional<KeyValueStore::Value> cacheValueOf(const Json& fetched, Type type) {
    using Value = KeyValueStore::Value;
    switch (type) {
        case Type::BoolType:
            // Stored as 1 or 0 because readCached fetches flags with getInt.
            if (const auto flag = fetched.flag()) return Value(RemoteConfigManager::ConvertBoolToInteger(*flag));
            break;
        case Type::IntegerType:
            if (const auto whole = fetched.whole()) return Value(*whole);
            break;
        case Type::FloatType:
            if (const auto decimal = fetched.decimal()) return Value(static_cast<float>(*decimal));
            break;
        case Type::StringType:
            if (const auto text = fetched.text()) return Value(*text);
            break;
        case Type::JsonType:
            // Only an object or a list counts as JSON here; a bare number or text is refused. The
            // value is kept as its text, which the readers parse themselves.
            if (fetched.isObject() || fetched.isList()) return Value(fetched.dump());
            break;
    }
    return std::nullopt;
}

/// A value of another type is a mistake at the service: it must not stand in for a good cached one.
void cacheFetched(const Json& fetched, const RemoteConfigVariable& variable) {
    constexpr std::size_t kLongestValueShown = 40;
    const std::string key = nameOf(variable.placeholderName);
    // Null is handled before the type check, which would otherwise refuse it for every type and
    // leave the old value in place.
    if (fetched.isNull()) return prefs().set(key, missingValue(variable.variableType));
    // A flag that arrives as a text yields nothing here, so the cache is left alone and the
    // warning below is logged.
    if (const auto value = cacheValueOf(fetched, variable.variableType)) return prefs().set(key, *value);
    std::string shown = fetched.dump();
    // A dump of 60 characters is logged as its first 40 and three dots, which keeps a large JSON
    // value from flooding the log.
    if (shown.size() > kLongestValueShown) shown = shown.substr(0, kLongestValueShown) + "...";
    logWarning("The remote setting {} should be {}, not {}: it keeps its value", key, describe(variable.variableType),
               shown);
}

void reportFailure(const ConfigResponse& response) {
    if (response.reason.empty()) return;
    logWarning("The remote settings could not be fetched from {}: {}. The cached values stay.", response.address,
               response.reason);
}

// The present field value is the fallback, so a setting that was never cached keeps what it
// shipped with. A shipped integer of 30 stays 30 without a key, and becomes 45 once 45 is cached.
// Fields of the other types are not touched.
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
    // Only a successful fetch sets isInitialized, so this starts another one after a failure and
    // does nothing after a success.
    if (!isInitialized) startUp();
}

void RemoteConfigManager::startUp() {
    readCache();
    // Signing in names this installation to the service, which only a player who accepted has agreed to.
    if (device().isOnline && ConsentScript::hasAccepted() && !source->isSignedIn()) source->signInAnonymously();
    // The fetch starts whether or not the sign-in above took place. Until it succeeds, readers see
    // the cached values that were just loaded.
    runInBackground(*this, source->prepareFetch(), [this](const ConfigResponse& response) {
        if (response.status == ConfigResponse::Status::Success) ApplyRemoteConfig(response);
        reportFailure(response);
    });
}

void RemoteConfigManager::ApplyRemoteConfig(const ConfigResponse& response) {
    isInitialized = true;
    for (const RemoteConfigVariable& variable : remoteConfigVariables) {
        cacheFetched(response.values[nameOf(variable.placeholderName)], variable);
    }
    // Reading back after the loop gives each field what the cache now holds, so a setting whose
    // fetched value was refused ends up with its cached one.
    readCache();
    logInfo("RemoteConfigInIt");
}

void RemoteConfigManager::SetCustomBoolPlaceholder(AD_Placeholders placeholder, int value) {
    // For a flag, any value but 0 reads as true. The override lasts in the cache until a
    // successful fetch brings a valid value or none for this name.
    prefs().setInt(nameOf(placeholder), value);
    readCache();
}

void RemoteConfigManager::readCache() {
    for (RemoteConfigVariable& variable : remoteConfigVariables) readCached(variable);
}

const RemoteConfigVariable& RemoteConfigManager::find(AD_Placeholders placeholder) const {
    // Static because find returns a reference. boolValue is set to false against the struct's
    // default of true, so a flag without an entry reads as off; numbers read as 0 and texts as
    // empty.
    static const RemoteConfigVariable kAbsent{.boolValue = false};
    // If a placeholder is listed twice, the first entry answers.
    const auto found = std::ranges::find(remoteConfigVariables, placeholder, &RemoteConfigVariable::placeholderName);
    if (found != remoteConfigVariables.end()) return *found;
    logWarning("The remote configuration has no entry for {}", nameOf(placeholder));
    return kAbsent;
}

bool remoteFlag(AD_Placeholders placeholder) {
    return RemoteConfigManager::Instance && RemoteConfigManager::Instance->GetRemoteConfigBoolValue(placeholder);
}
