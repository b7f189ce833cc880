/*
 * Fetches the remote configuration from a small HTTP server inside the test and checks which
 * values win: the shipped, the cached or the fetched. Each path of the server gives one kind of
 * good or bad answer, and launchFrom starts the services with that path as their address. Stored
 * values outlast the restart in launchFrom, so one test can fill the cache with a good launch and
 * then try to spoil it with a bad one. The server runs on its own threads, which is why the
 * collected names are guarded by a mutex.
 */
#include <httplib.h>

#include <mutex>
#include <set>
#include <thread>

#include "services/analytics/FirebaseAnalytics.h"
#include "tests/services/ServicesTest.h"

namespace {

using enum AD_Placeholders;

bool contains(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

class RemoteConfigTest : public ServicesTest {
protected:
    RemoteConfigTest() {
        const auto answer = [this](const char* path, int status, std::string body, int milliseconds = 0) {
            // Captured by value, because the handler runs long after the arguments of this call
            // are gone.
            server_.Get(path, [=](const httplib::Request&, httplib::Response& response) {
                std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
                response.status = status;
                response.set_content(body, "application/json");
            });
        };
        // Every bad answer built from this carries 1 for RateUsTimer, so one that was wrongly
        // accepted shows up as 1 instead of the cached 77.
        const std::string other = R"({"RateUsTimer": 1})";
        answer("/good", 200,
               R"({"RateUsTimer": 77, "OnMode": true, "CanShowBanner": "yes", "CanShowUpdatePanel": true})");
        answer("/typed", 200, R"({"RateUsTimer": 77, "CappingTime": 45, "CanShowBanner": true, "HideAllAds": true})");
        answer("/mistyped", 200,
               R"({"RateUsTimer": "12", "CappingTime": 45.5, "CanShowBanner": 1, "HideAllAds": "true"})");
        // Answers after 600 ms, well past the 0.1 s that launchFrom allows for this path.
        answer("/slow", 200, other, 600);
        answer("/failing", 500, other);
        answer("/throttled", 429, other);
        answer("/malformed", 200, R"({"RateUsTimer": 1)");
        answer("/list", 200, "[1]");
        // Valid JSON in itself; only the padding of 100,000 spaces makes it too large to accept.
        answer("/large", 200, other + std::string(100'000, ' '));
        server_.Get("/named", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            // A request without the header adds an empty string, so it still leaves a trace in the
            // set.
            names_.insert(request.get_header_value("X-Installation-Id"));
            response.set_content("{}", "application/json");
        });
        // Binding comes before the thread so that the port is known, and the wait below keeps a
        // test from fetching before the server listens.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~RemoteConfigTest() override {
        // The thread sits in listen_after_bind until the server stops, so joining it first would
        // wait forever.
        server_.stop();
        thread_.join();
        // The installed sink refers to this object and must not outlive it.
        setLogSink(previousSink_);
    }

    /// `path` on the test server, or a whole address.
    void launchFrom(const std::string& path, bool online = true) {
        restart();
        device().isOnline = online;
        // Has to be in place before launch, which is when the address is used.
        device().launchOptions["config-url"] = path.starts_with('/') ? address(path) : path;
        const std::string timeout = path.ends_with("/slow") ? "0.1" : "20";
        // Doubled braces are fmt's way to write a single one.
        launch(fmt::format("RemoteConfig/JsonConfig: {{timeoutSeconds: {}}}", timeout));
    }

    std::string address(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    /// The installation ids that the requests to "/named" have carried since the last call, empty for none.
    std::set<std::string> takeNames() {
        const std::lock_guard lock(mutex_);
        return std::exchange(names_, {});
    }

    /// The lines logged as warnings, which a player sees without asking for the whole log.
    std::vector<std::string> warnings;

    static int number(AD_Placeholders key) { return RemoteConfigManager::Instance->GetRemoteConfigIntegerValue(key); }

private:
    // Lines are passed on to the earlier sink, so logged still counts them. The list of warnings
    // is declared above this member and therefore exists before the sink can write to it.
    LogSink previousSink_ = setLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
        previousSink_(level, line);
    });
    std::mutex mutex_;
    std::set<std::string> names_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(RemoteConfigTest, AFirstRunOfflineHasTheShippedValuesAndCachesNothing) {
    launchFrom("/good", false);
    EXPECT_EQ(number(CappingTime), 300);
    EXPECT_FALSE(prefs().has("CappingTime"));
    device().isOnline = true;
    // The network's return alone is not enough here; this call starts the fetch that brings 77.
    RemoteConfigManager::Instance->InitializeAfterInternet();
    frames(3);
    EXPECT_EQ(number(RateUsTimer), 77);
}

TEST_F(RemoteConfigTest, AFetchAppliesAndOutlastsBadAnswersAndAnOfflineStart) {
    launchFrom("/good");
    EXPECT_TRUE(remoteFlag(OnMode));
    EXPECT_EQ(number(CappingTime), 0) << "a missing key takes its type's default";
    EXPECT_TRUE(FirebaseAnalytics::Instance->keyStatus);

    for (const char* path : {"/slow", "/failing", "/throttled", "/malformed", "/list", "/large"}) {
        launchFrom(path);
        EXPECT_EQ(number(RateUsTimer), 77) << path;
        EXPECT_FALSE(RemoteConfigManager::Instance->isInitialized) << path;
    }
    // Of the six bad answers only status 429 is reported as throttling.
    EXPECT_EQ(logged("Fetch throttled until"), 1);
    // Offline nothing can be fetched, so 77 can only come from the cache.
    launchFrom("/good", false);
    EXPECT_EQ(number(RateUsTimer), 77);
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeChangesNothingAndIsNamedInAWarning) {
    launchFrom("/mistyped");
    EXPECT_EQ(number(RateUsTimer), 300) << "with nothing cached, the shipped value stays";
    EXPECT_FALSE(prefs().has("RateUsTimer"));

    // Fills the cache with good values of the right types, which the mistyped answer must then
    // leave alone.
    launchFrom("/typed");
    // The first mistyped launch warned as well; only the warnings of the next one are to be
    // counted.
    warnings.clear();
    launchFrom("/mistyped");
    EXPECT_EQ(number(RateUsTimer), 77);
    EXPECT_EQ(number(CappingTime), 45);
    EXPECT_TRUE(remoteFlag(CanShowBanner));
    EXPECT_TRUE(remoteFlag(HideAllAds));
    restart();
    // Starting the configuration service afresh shows what was stored, not what the last session
    // still had in memory.
    build("[{use: services/remote_config}]");
    EXPECT_EQ(number(CappingTime), 45) << "the cache keeps the good value";

    ASSERT_EQ(warnings.size(), 4U);
    for (const std::string expected :
         {R"(RateUsTimer should be a whole number, not "12")", "CappingTime should be a whole number, not 45.5",
          "CanShowBanner should be true or false, not 1", R"(HideAllAds should be true or false, not "true")"}) {
        EXPECT_EQ(std::ranges::count_if(warnings, [&](const std::string& line) { return contains(line, expected); }), 1)
            << expected;
    }
}

TEST_F(RemoteConfigTest, AFailedFetchWarnsOnceWithTheAddressAndTheReason) {
    // Puts 77 in the cache, the value that each failure below must leave in force.
    launchFrom("/typed");
    const std::pair<std::string, std::string> failures[] = {
        {address("/malformed"), "not JSON"},
        {address("/list"), "not a JSON object"},
        {address("/failing"), "HTTP status 500"},
        {address("/slow"), "timed out"},
        {"http://127.0.0.1:1/refused", "Couldn't connect"},
        {"ftp://127.0.0.1/settings.json", "not supported"},
    };
    for (const auto& [url, reason] : failures) {
        warnings.clear();
        launchFrom(url);
        EXPECT_EQ(number(RateUsTimer), 77) << url;
        ASSERT_EQ(warnings.size(), 1U) << url;
        EXPECT_TRUE(contains(warnings[0], url) && contains(warnings[0], reason)) << warnings[0];
    }
}

TEST_F(RemoteConfigTest, OnlyAPlayerWhoAcceptedIsToldApartFromOthers) {
    // Analytics makes a fetch of its own, which never names the installation.
    const auto idsSent = [this] {
        launchFrom("/named");
        return takeNames();
    };
    EXPECT_EQ(idsSent(), std::set<std::string>{""}) << "before an answer, or after a refusal";
    prefs().setInt("IsFirsttime", 1);
    const std::set<std::string> accepted = idsSent();
    // One entry is the empty name from the fetch by Analytics, the other the installation's id.
    // The set is sorted, so the empty one comes first and rbegin gives the id of 16 characters.
    ASSERT_EQ(accepted.size(), 2U);
    EXPECT_EQ(accepted.rbegin()->size(), 16U);
    // The id stays the same from one launch to the next.
    EXPECT_EQ(idsSent(), accepted);
}

TEST_F(ServicesTest, TheShippedFileHasEveryKeyWithItsShippedValue) {
    launch();
    // A copy, since the restart below replaces the manager it comes from.
    const auto fetched = RemoteConfigManager::Instance->remoteConfigVariables;
    ASSERT_TRUE(RemoteConfigManager::Instance->isInitialized);
    ASSERT_EQ(fetched.size(), 21U);

    // With the cache emptied, the values compared below are those built into the service, and each
    // must agree with the shipped file.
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
