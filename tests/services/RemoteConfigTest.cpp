#include <httplib.h>

#include <thread>

#include "services/analytics/FirebaseAnalytics.h"
#include "tests/services/ServicesTest.h"

namespace {

using enum AD_Placeholders;

class RemoteConfigTest : public ServicesTest {
protected:
    RemoteConfigTest() {
        const auto answer = [this](const char* path, int status, std::string body, int milliseconds = 0) {
            server_.Get(path, [=](const httplib::Request&, httplib::Response& response) {
                std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
                response.status = status;
                response.set_content(body, "application/json");
            });
        };
        const std::string other = R"({"RateUsTimer": 1})";
        answer("/good", 200,
               R"({"RateUsTimer": 77, "OnMode": true, "CanShowBanner": "yes", "CanShowUpdatePanel": true})");
        answer("/slow", 200, other, 600);
        answer("/failing", 500, other);
        answer("/throttled", 429, other);
        answer("/malformed", 200, R"({"RateUsTimer": 1)");
        answer("/list", 200, "[1]");
        answer("/large", 200, other + std::string(100'000, ' '));
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~RemoteConfigTest() override {
        server_.stop();
        thread_.join();
    }

    void launchFrom(const std::string& path, bool online = true) {
        restart();
        device().isOnline = online;
        device().launchOptions["config-url"] = fmt::format("http://127.0.0.1:{}{}", port_, path);
        const std::string timeout = path == "/slow" ? "0.1" : "20";
        launch(fmt::format("RemoteConfig/JsonConfig: {{timeoutSeconds: {}}}", timeout));
    }

    static int number(AD_Placeholders key) { return RemoteConfigManager::Instance->GetRemoteConfigIntegerValue(key); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(RemoteConfigTest, AFirstRunOfflineHasTheShippedValuesAndCachesNothing) {
    launchFrom("/good", false);
    EXPECT_EQ(number(CappingTime), 300);
    EXPECT_FALSE(prefs().has("CappingTime"));
    device().isOnline = true;
    RemoteConfigManager::Instance->InitializeAfterInternet();
    frames(3);
    EXPECT_EQ(number(RateUsTimer), 77);
}

TEST_F(RemoteConfigTest, AFetchAppliesAndOutlastsBadAnswersAndAnOfflineStart) {
    launchFrom("/good");
    EXPECT_TRUE(remoteFlag(OnMode));
    EXPECT_FALSE(remoteFlag(CanShowBanner)) << "a value of the wrong type counts as missing";
    EXPECT_EQ(number(CappingTime), 0) << "a missing key takes its type's default";
    EXPECT_TRUE(FirebaseAnalytics::Instance->keyStatus);

    for (const char* path : {"/slow", "/failing", "/throttled", "/malformed", "/list", "/large"}) {
        launchFrom(path);
        EXPECT_EQ(number(RateUsTimer), 77) << path;
        EXPECT_FALSE(RemoteConfigManager::Instance->isInitialized) << path;
    }
    EXPECT_EQ(logged("Fetch throttled until"), 1);
    launchFrom("/good", false);
    EXPECT_EQ(number(RateUsTimer), 77);
}

TEST_F(ServicesTest, TheShippedFileHasEveryKeyWithItsShippedValue) {
    launch();
    const auto fetched = RemoteConfigManager::Instance->remoteConfigVariables;
    ASSERT_TRUE(RemoteConfigManager::Instance->isInitialized);
    ASSERT_EQ(fetched.size(), 21U);

    prefs().clear();
    restart();
    build("[{use: services/remote_config}]");
    for (const RemoteConfigVariable& variable : fetched) {
        EXPECT_EQ(RemoteConfigManager::Instance->GetRemoteConfigIntegerValue(variable.placeholderName),
                  variable.integerValue);
        EXPECT_EQ(remoteFlag(variable.placeholderName), variable.boolValue);
    }
}

}  // namespace
