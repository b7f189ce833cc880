/*
 * Checks where an analytics event goes: to the log, to the size-limited event file, or, when
 * offline at launch, only out as a design event. It also covers the push messages that arrive
 * through the inbox file.
 */
#include <sys/stat.h>

#include "kits/store/StoreServices.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/Watchdog.h"

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, OfflineAtLaunchOnlyDesignEventsGoOut) {
    device().isOnline = false;
    launch();
    // Too late for this session: ordinary events stay off until a launch that starts online.
    device().isOnline = true;
    FirebaseAnalytics::Event("won", "level", "3");
    EXPECT_EQ(logged("firebase_won"), 1);
    EXPECT_TRUE(recorded(R"("kind":"design","name":"won")"));
    EXPECT_FALSE(recorded(R"("kind":"event")"));

    restart();
    launch();
    FirebaseAnalytics::Event("won", "level", "3");
    EXPECT_TRUE(recorded(R"("kind":"event","name":"won","details":{"level":"3"})"));
}

TEST_F(AnalyticsTest, TheFileKeepsToItsSizeAndItsNewestLines) {
    launch("Analytics/EventFile: {maxKilobytes: 1}");
    // A hundred events overrun the single kilobyte, so old lines must go, and whole ones, as the
    // file still has to begin with a brace.
    for (int i = 0; i < 100; ++i) FirebaseAnalytics::Event("event" + std::to_string(i));
    EXPECT_LE(userFolder.read("events.jsonl").size(), 1024U);
    EXPECT_TRUE(userFolder.read("events.jsonl").starts_with('{'));
    EXPECT_TRUE(recorded("event99"));
}

// Such a file would wait for a reader, and hold the game with it.
TEST_F(AnalyticsTest, APipeInPlaceOfTheFileIsLeftAlone) {
    const Watchdog watchdog;
    ASSERT_EQ(mkfifo((userFolder.path() / "events.jsonl").c_str(), 0600), 0);
    launch();
    FirebaseAnalytics::Event("won", "level", "3");
    EXPECT_EQ(logged("firebase_won"), 1);
}

TEST_F(AnalyticsTest, PushMessagesAreSubscribedOnceAndOnlyWithEnoughMemory) {
    // 2560 MB is just too little and 2561 just enough. The third pass has plenty but hears
    // nothing, because the second has already subscribed.
    for (const auto& [megabytes, expected] : {std::pair{2560, ""}, {2561, "hello"}, {8192, ""}}) {
        restart();
        userFolder.write("inbox.txt", "hello\n");
        device().memoryMegabytes = megabytes;
        std::string heard;
        SceneObject& analytics = build("[{use: services/analytics}]");
        the<PushMessages>().messageReceived.subscribe(analytics, [&heard](const std::string& text) { heard += text; });
        frames(5);
        EXPECT_EQ(heard, expected) << megabytes;
    }
    EXPECT_TRUE(the<UserReports>().isConfigured());
}
