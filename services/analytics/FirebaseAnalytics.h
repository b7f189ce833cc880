#pragma once

#include "core/Game.h"

namespace engine {
class Json;
}  // namespace engine

namespace kits {
class AnalyticsSink;
class ConfigSource;
class PushMessages;
}  // namespace kits

/// The one door for analytics events. Until the service has been checked, which needs the network, they are only
/// logged.
class FirebaseAnalytics : public Component {
public:
    static inline Ref<FirebaseAnalytics> Instance;

    Ref<AnalyticsSink> analytics;
    Ref<PushMessages> messaging;
    Ref<ConfigSource> remoteConfig;
    /// The one flag that is read from `remoteConfig`.
    std::string keyName;
    bool keyStatus = false;

    static bool isReady();
    static bool isInitialized();
    static bool resolutionFailed();
    static bool IsInternetAvailable();

    /// Also goes out as a design event.
    static void Event(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    static void Event(const std::string& name);
    static void SetUserProperty(const std::string& name, const std::string& property);

    void InitializedFirebase();
    void InitilizeFetchFireBaseRemote();

private:
    void onFirstRun() override;
    void setUpMessaging();
    static void send(const std::string& name, const Json& parameters);
};
