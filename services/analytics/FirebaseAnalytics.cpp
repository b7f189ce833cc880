/*
 * Checks the analytics service on a worker thread, then sends events and user properties through
 * it, listens for messages and reads one remote flag. The first run starts the check, whose worker
 * records the outcome in atomic flags that the static calls read from any instance. Only after a
 * passed check does the main-thread callback set up messaging and start a second background job
 * for the remote flag.
 */
#include "services/analytics/FirebaseAnalytics.h"

#include "core/idioms/Singleton.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "kits/analytics/Analytics.h"
#include "kits/config/ConfigSource.h"
#include "kits/store/StoreServices.h"

REGISTER(FirebaseAnalytics) {
    FIELDS(analytics, messaging, remoteConfig, keyName);
    METHODS(InitilizeFetchFireBaseRemote);
}

namespace {

constexpr std::string_view kNotificationsKey = "FirebaseNotifications";
constexpr int kTooLittleMemoryForMessages = 2560;  // megabytes

/// Written on a worker thread, which shares their ownership.
struct Flags {
    std::atomic<bool> isReady;
    std::atomic<bool> isInitialized;
    std::atomic<bool> resolutionFailed;
};

struct AnalyticsState : Service {
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();
};

bool checkDependencies(const AnalyticsSink::Check& check, Flags& flags) {
    const std::string result = check();
    if (result != AnalyticsSink::kAvailable) {
        flags.resolutionFailed = true;
        logWarning("Could not resolve all Firebase dependencies: {}", result);
        return false;
    }
    // The right-hand assignment happens first, so a thread that sees isReady set also finds
    // isInitialized set.
    flags.isReady = flags.isInitialized = true;
    logInfo("Firebase Initialized");
    return true;
}

// Nothing means that the fetch brought no answer, and the caller then keeps its old value. After a
// successful fetch, a key that holds no flag counts as false and does replace the old value.
std::optional<bool> readRemoteFlag(const ConfigResponse& response, const std::string& key) {
    using Status = ConfigResponse::Status;
    if (response.status == Status::Pending) logInfo("Latest Fetch call still pending.");
    if (response.status == Status::Throttled) logInfo("Fetch throttled until {}", response.time);
    if (response.status == Status::Failed) logInfo("Fetch failed for unknown reason");
    if (response.status != Status::Success) return std::nullopt;

    const bool flag = response.values[key].flag().value_or(false);
    logInfo("Remote data loaded and ready (last fetch time {}).", response.time);
    logInfo("REMOTE CONFIG INITIALIZED SUCCESSFULLY...");
    logInfo("Remote Config keyStatus : {}", flag ? "True" : "False");
    return flag;
}

}  // namespace

bool FirebaseAnalytics::isReady() {
    return service<AnalyticsState>().flags->isReady;
}

bool FirebaseAnalytics::isInitialized() {
    return service<AnalyticsState>().flags->isInitialized;
}

bool FirebaseAnalytics::resolutionFailed() {
    return service<AnalyticsState>().flags->resolutionFailed;
}

bool FirebaseAnalytics::IsInternetAvailable() {
    return device().isOnline;
}

void FirebaseAnalytics::Event(const std::string& name, const std::string& parameterName,
                              const std::string& parameterValue) {
    send(name, Json().set(parameterName, parameterValue));
    // The design event carries the name without the parameter, and goes out even while the service
    // is not ready.
    if (const auto design = findComponent<DesignEventSink>()) design->logDesignEvent(name);
}

void FirebaseAnalytics::Event(const std::string& name) {
    send(name, {});
}

void FirebaseAnalytics::send(const std::string& name, const Json& parameters) {
    try {
        // An exception stops here, so a failed event never interrupts the game code that reported
        // it; the log line below is written either way.
        if (Instance && isReady()) Instance->analytics->logEvent(name, parameters);
    } catch (const std::exception&) {
        logWarning("Failed to log event");
    }
    logInfo("firebase_{}", name);
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& property) {
    if (Instance && isReady()) Instance->analytics->setUserProperty(name, property);
}

void FirebaseAnalytics::onFirstRun() {
    if (keepFirst(Instance, *this)) object().makePersistent();
    InitializedFirebase();
}

void FirebaseAnalytics::InitializedFirebase() {
    // Offline, no flag changes: the service is neither ready nor failed, and a later call can
    // start the check.
    if (!IsInternetAvailable()) return;
    const std::shared_ptr<Flags> flags = service<AnalyticsState>().flags;
    try {
        // The check is prepared on the calling thread. The worker gets the prepared call and its
        // own share of the flags, so it does not touch this component.
        const auto work = [check = analytics->prepareCheck(), flags](const Cancelled&) {
            return checkDependencies(check, *flags);
        };
        // The store and the subscription belong to the main thread.
        runInBackground(*this, work, [this](bool available) {
            if (!available) return;
            setUpMessaging();
            InitilizeFetchFireBaseRemote();
        });
    } catch (const std::exception&) {
        flags->resolutionFailed = true;
    }
}

void FirebaseAnalytics::setUpMessaging() {
    // Exactly 2560 MB is still too little. The stored key makes this a one-time step: once it is
    // 1, later launches return here.
    if (device().memoryMegabytes <= kTooLittleMemoryForMessages || prefs().getInt(kNotificationsKey) != 0) return;
    prefs().setInt(kNotificationsKey, 1);
    messaging->listen();
}

void FirebaseAnalytics::InitilizeFetchFireBaseRemote() {
    logInfo("Fetching data called...");
    // The key is copied, so the worker does not read a member that the main thread may change.
    const auto work = [fetch = remoteConfig->prepareFetch(), key = keyName](const Cancelled& cancelled) {
        return readRemoteFlag(fetch(cancelled), key);
    };
    runInBackground(*this, work, [this](std::optional<bool> flag) { keyStatus = flag.value_or(keyStatus); });
}
