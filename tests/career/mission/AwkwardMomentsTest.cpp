/*
 * Tests missions at moments when two things meet, such as a win behind a pause, a result during a
 * restart or a refusal just as an advertisement closes. Tests about advertisements begin with
 * startOnline and play one through with watchToTheEnd, and the others use the plain start or
 * prepare. Results are read from panels, balances and reports, mostly after letting some time pass
 * so that late effects can show.
 */
#include "career/flight/AirplaneCollisionHandler.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/controls/Button.h"
#include "tests/career/mission/MissionTest.h"

namespace {

class AwkwardMomentsTest : public MissionTest {
protected:
    void startOnline(const std::string& parameters = "") {
        prepare(parameters, true);
        enter();
    }

    static void watchToTheEnd() {
        ASSERT_TRUE(runUntil([] { return adScreen().isOpen(); }));
        // Leaves the advertisement open for 6 seconds before closing it, so that it counts as
        // watched.
        run(6);
        adScreen().close();
    }

    static int openPanels() {
        const GameplayHandler& flow = mission();
        // The four panels that can follow a win. The tests use the count to prove that they do not
        // overlap.
        const std::array panels{flow.rewardCounterPanel, flow.rewardSkippedPanel, flow.rewardCongratsPanel,
                                flow.LevelCompletePanel};
        return static_cast<int>(std::ranges::count_if(panels, [](auto panel) { return panel->isActive(); }));
    }
};

TEST_F(AwkwardMomentsTest, TheEnginesOfALaterRaceAreNotLeftSilent) {
    prepare();
    // Leaves at two different times after the loss, and the second round starts from whatever the
    // first left in the mixer.
    for (const float secondsAfterTheLoss : {1.8F, 3.F}) {
        enter();
        mission().LevelFailed();
        run(secondsAfterTheLoss);
        mission().GoToMainMenu();
        ASSERT_TRUE(runUntil([] { return scenes().activeName() == "CalmvexMainMenu"; }));
        // The level must match the player's own setting again, so a lowered level may not outlast
        // the mission.
        EXPECT_EQ(mixer().level("volume_RCC"), playerPrefs().sfxVolume.get());
    }
}

TEST_F(AwkwardMomentsTest, AWinBehindThePauseClosesItsPanelsAndShowsTheAircraft) {
    start();
    run(2);
    mission().PauseGame(true);
    // Opens the settings on top of the pause, so the win has two panels to close.
    findObject("OpenSettings")->get<Button>()->submit();
    const Ref<SceneObject> settings = findObject("Settings");
    mission().LevelCompleted();
    EXPECT_FALSE(mission().pausePanel->isActive() || settings->isActive());
    EXPECT_TRUE(mission().player->isActive());
}

TEST_F(AwkwardMomentsTest, NothingDecidesAMissionThatIsBeingLeft) {
    start();
    mission().RestartGame();
    // The restart is already under way, so this win must be neither reported nor recorded as
    // completed.
    mission().LevelCompleted();
    frames(2);
    EXPECT_FALSE(recorded("gameplaycareercomplete"));
    // Leaving is no result.
    EXPECT_FALSE(mission().GameCompleted);
    EXPECT_TRUE(mission().isOver());
}

TEST_F(AwkwardMomentsTest, APauseDoesNotUseUpTheShield) {
    start("objects: [{use: missions/shield, position: [0, 400, 200]}]");
    const AirplaneCollisionHandler& contacts = the<AirplaneCollisionHandler>();
    ASSERT_TRUE(runUntil([&] { return contacts.IsShieldActive; }));
    // Uses 2 seconds of the shield before a pause of 10, which is longer than the shield lasts.
    run(2);
    mission().PauseGame(true);
    run(10);
    mission().PauseGame(false);
    // Unpaused time is now 4.8 seconds and the shield still holds. The next 0.4 take it to 5.2, by
    // which it must have ended.
    run(2.8F);
    EXPECT_TRUE(contacts.IsShieldActive);
    run(0.4F);
    EXPECT_FALSE(contacts.IsShieldActive);
}

TEST_F(AwkwardMomentsTest, DecliningJustAsTheAdvertisementClosesLeavesOnePanelAndThePay) {
    startOnline();
    mission().LevelCompleted();
    watchToTheEnd();
    // The reward was earned when the advertisement closed, so declining now must not take it back
    // or open the skipped panel beside the congratulations.
    mission().SkipRewardedInterstitial();
    run(0.5F);
    EXPECT_EQ(openPanels(), 1);
    EXPECT_TRUE(mission().rewardCongratsPanel->isActive());
    EXPECT_EQ(playerPrefs().Cash, 2 * kCoins);
}

TEST_F(AwkwardMomentsTest, AVideoDoublesTheRewardOnceAndNoInterstitialFollowsIt) {
    startOnline();
    set(AD_Placeholders::CanShowRewardedInterstitial, 0);
    // The rewarded interstitial is switched off above, which leaves the video button as the way to
    // double the reward.
    mission().LevelCompleted();
    ASSERT_TRUE(runUntil([] { return mission().doubleRewardOffer->isActiveInHierarchy(); }));
    mission().doubleRewardOffer->get<Button>()->submit();
    watchToTheEnd();
    // Watches for 4 seconds, in which no second advertisement may open.
    EXPECT_FALSE(runUntil([] { return adScreen().isOpen(); }, 4));
    EXPECT_EQ(playerPrefs().Cash, 2 * kCoins);
    EXPECT_EQ(mission().rewardGemText->text, "14");
    EXPECT_FALSE(mission().doubleRewardOffer->isActive());
}

TEST_F(AwkwardMomentsTest, AnOfferwallPaysCoinsOrGemsInAMissionToo) {
    startOnline();
    for (const bool isGems : {false, true}) {
        const SceneObject& offer = build(fmt::format("- {{use: menu/offer, with: {{icon: gem, gems: {}}}}}", isGems));
        const Ref<Button> button = offer.getInChildren<Button>();
        ASSERT_TRUE(runUntil([&] { return button->interactable; }));
        button->submit();
        watchToTheEnd();
        frames(2);
        EXPECT_FALSE(button->interactable);
        // The coins stay at 1000 in the second round as well, because that offer pays gems. The
        // gems read 0 after the first round and 1000 after the second.
        EXPECT_EQ(mission().coinsText[0]->text, "$1000");
        EXPECT_EQ(mission().gemsText[0]->text, isGems ? "$1000" : "$0");
    }
}

TEST_F(AwkwardMomentsTest, AStoppedAircraftStaysWhereItIs) {
    start();
    run(2);
    mission().StopVehicle();
    const Vec3 place = position();
    run(1);
    // Allows a drift of 2 units over the second, far less than an aircraft in flight covers.
    EXPECT_LT(glm::distance(position(), place), 2);
}

}  // namespace
