/*
 * Checks what the device tells components and subscribers, and how work on another thread reports
 * back. A background task's result waits until a frame of the main thread delivers it, and a task
 * whose owner or world is gone is cancelled and delivers nothing.
 */
#include <thread>

#include "engine/platform/Background.h"
#include "engine/platform/Device.h"
#include "tests/support/WorldTest.h"

namespace {

using DeviceTest = WorldTest;

struct PauseListener : Component {
    std::string heard;
    void onApplicationPause(bool paused) override { heard += paused ? "pause " : "resume "; }
    void onApplicationQuit() override { heard += "quit"; }
};

TEST_F(DeviceTest, ActiveComponentsHearEachPauseOnceAndTheQuit) {
    build("- {name: Root, children: [{name: Shown}, {name: Hidden}]}");
    const auto& shown = at("Root/Shown").add<PauseListener>();
    const auto& hidden = at("Root/Hidden").add<PauseListener>();
    hidden.object().setActive(false);
    // Only changes are announced: the first false and the second true repeat the current state.
    for (const bool paused : {false, true, true, false}) device().setPaused(paused);
    device().announceQuit();
    EXPECT_EQ(shown.heard, "pause resume quit");
    EXPECT_EQ(hidden.heard, "");
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    device().urlOpened.subscribe(device(), [&opened](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://example.com/a"}) device().openUrl(url);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/a"});
}

TEST_F(DeviceTest, BackgroundResultsArriveInAFrameOnTheMainThread) {
    std::vector<std::thread::id> threads;
    runInBackground(
        build("- name: Owner"), [](const Cancelled&) { return std::this_thread::get_id(); },
        [&threads](std::thread::id worker) {
            threads = {worker, std::this_thread::get_id()};
        });
    // `wait` returns with the work finished but its result undelivered; that takes a frame.
    service<Background>().wait();
    EXPECT_TRUE(threads.empty());
    frames();
    ASSERT_EQ(threads.size(), 2U);
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_EQ(threads[1], std::this_thread::get_id());
}

TEST_F(DeviceTest, BackgroundWorkIsCancelledWithItsOwnerAndWithTheWorld) {
    // Ends only when cancelled, so the `wait` below would hang if destroying the owner did not
    // cancel it.
    const auto endless = [](const Cancelled& cancelled) {
        while (!cancelled) std::this_thread::yield();
        return 0;
    };
    const auto unwanted = [](int) { ADD_FAILURE() << "delivered to a dead owner"; };
    runInBackground(build("- name: Owner"), endless, unwanted);
    at("Owner").destroy();
    service<Background>().wait();
    frames();

    // Here the test does not destroy the owner itself; `restart` has to get the task cancelled.
    runInBackground(device(), endless, unwanted);
    restart();
}

}  // namespace
