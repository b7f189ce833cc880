/*
 * Exercises the advertisement calls against the house advertisement screen: which request shows
 * what, how long the next one has to wait, and when a reward is paid. Tests launch the services,
 * change single remote settings with set, and then look at the screen, the stored values or the
 * event file. Settings that matter during the launch itself have to come from the configuration
 * asset, as set works only on running services.
 */
#include "engine/scene/Clock.h"
#include "kits/ads/HouseAds.h"
#include "services/ads/AdsManagerWrapper.h"
#include "services/ads/DLW_AdsManager.h"
#include "tests/services/ServicesTest.h"

namespace {

using enum AD_Placeholders;
using Ads = DLW_AdsManager;

class AdsTest : public ServicesTest {
protected:
    std::string outcome;

    AdAction note(const Tracked& owner, const std::string& word) {
        // The action is tied to its owner, which lets a test destroy the owner and see that
        // nothing runs.
        return {owner, [this, word] { outcome += word; }};
    }

    static void watchFor(float seconds) {
        ASSERT_TRUE(adScreen().isOpen());
        // How long the screen stays open decides the outcome: in these tests 6 s earns the reward
        // and 1 s does not.
        run(seconds);
        adScreen().close();
        run(1.5F);
    }

    /// Whether an advertisement greets a player who comes back after that long.
    static bool returnAfter(int seconds) {
        device().setPaused(true);
        // Only the calendar jumps, so the absence costs the test no frames.
        setCalendarTime(calendarTime() + seconds);
        device().setPaused(false);
        run(0.5F);
        const bool shown = adScreen().isOpen();
        adScreen().close();
        return shown;
    }
};

TEST_F(AdsTest, EachKindPassesOnlyItsOwnGate) {
    struct Kind {
        AD_Placeholders flag;
        std::function<void()> request;
        const char* view;
    };
    const Kind kinds[] = {
        {CanShowBanner, Ads::ShowBanner, "Ads/Views/Banner"},
        {CanShowAdaptiveBanner, Ads::ShowAdaptiveBanner, "Ads/Views/Rectangle"},
        {CanShowInterstitial, [] { Ads::ShowInterstitial(OnGamePlay, false); }, "Ads/Screen/View"},
        {CanShowRewarded, [] { Ads::ShowRewardedVideo({}); }, "Ads/Screen/View"},
        {CanShowAppOpen, [] { Ads::ShowAppOpen(OnGamePlay); }, "Ads/Screen/View"},
        {CanShowRewardedInterstitial,
         [] {
             if (Ads::IsRewardedInterstitialAvailable()) Ads::ShowRewardedInterstitial({}, {});
         },
         "Ads/Screen/View"},
    };
    for (const Kind& kind : kinds) {
        restart();
        launch();
        const auto shows = [&kind](bool online, bool hideAll, bool flag) {
            device().isOnline = online;
            set(HideAllAds, hideAll);
            set(kind.flag, flag);
            kind.request();
            run(0.5F);
            return at(kind.view).isActive();
        };
        // The three refusals come first, since a view that had once been shown could still be
        // active and spoil them: offline, everything hidden, and the kind's own flag off.
        EXPECT_FALSE(shows(false, false, true) || shows(true, true, true) || shows(true, false, false))
            << nameOf(kind.flag);
        EXPECT_TRUE(shows(true, false, true)) << nameOf(kind.flag);
    }
}

TEST_F(AdsTest, APlacementThatIsOffGetsTheBannerWhichHidesEvenOffline) {
    launch();
    // OnMode is off in the shipped settings, so the request falls back to the banner.
    Ads::ShowInterstitial(OnMode, false);
    run(1);
    EXPECT_FALSE(adScreen().isOpen());
    EXPECT_TRUE(at("Ads/Views/Banner").isActive());
    device().isOnline = false;
    Ads::HideBanner();
    EXPECT_FALSE(at("Ads/Views/Banner").isActive());
}

TEST_F(AdsTest, AnInterstitialFreezesTheGameAndIsCappedInRealTime) {
    launch();
    set(CappingTime, 45);
    Ads::ShowInterstitial(OnGamePlay, false);
    const double frozenAt = gameTime();
    run(2);
    EXPECT_EQ(gameTime(), frozenAt);
    EXPECT_EQ(prefs().getInt("StartShowAppOpen"), 1);
    adScreen().close();
    // With game time stopped, only real time can end the cap: 44 s after the close it still holds,
    // and at 46 s it is over.
    setTimeScale(0);
    run(44);
    EXPECT_FALSE(Ads::IsInterstitialLoaded());
    run(2);
    EXPECT_TRUE(Ads::IsInterstitialLoaded());
    EXPECT_TRUE(recorded("max_int_ad_show") && recorded("ad_impression") && recorded("af_ad_revenue"));
    EXPECT_EQ(logged("your-sdk-key"), 0);
}

TEST_F(AdsTest, OnlyARealReturnAfterThirtySecondsGetsAnAppOpenAdvertisement) {
    launch();
    set(CanShowAppOpenOnResume, 1);
    EXPECT_FALSE(returnAfter(100)) << "the first resume after launch";
    EXPECT_TRUE(returnAfter(100));
    // Twenty seconds are too few, but the next eleven bring the sum to 31, so it is not the length
    // of a single absence that counts.
    EXPECT_FALSE(returnAfter(20));
    EXPECT_TRUE(returnAfter(11));
    Ads::ShowRewardedVideo({});
    // Forty seconds have passed, more than the thirty needed, and still closing the video must not
    // bring up another advertisement.
    watchFor(40);
    EXPECT_FALSE(adScreen().isOpen()) << "the resume that follows an advertisement";
}

TEST_F(AdsTest, ARewardIsPaidOnceNeverWithTheSkipAndNotToTheDead) {
    launch();
    SceneObject& owner = SceneObject::create("owner");
    // The long round adds "video " and "reward ", the short one only "skip ": a video broken off
    // has no skip action to run.
    for (const float seconds : {6.F, 1.F}) {
        Ads::ShowRewardedVideo(note(owner, "video "));
        watchFor(seconds);
        Ads::ShowRewardedInterstitial(note(owner, "reward "), note(owner, "skip "));
        watchFor(seconds);
    }
    EXPECT_EQ(outcome, "video reward skip ");

    Ads::ShowRewardedVideo(note(owner, "late"));
    // The video is then watched to its end, but its action must not run for an owner that is gone.
    owner.destroy();
    watchFor(6);
    EXPECT_EQ(outcome, "video reward skip ");
}

TEST_F(AdsTest, AWatchedRewardedInterstitialIsReplacedEvenWithNothingToPay) {
    launch();
    ASSERT_TRUE(Ads::IsRewardedInterstitialAvailable());
    Ads::ShowRewardedInterstitial({}, {});
    // The time that watchFor runs on after the close lets the next advertisement load, which must
    // happen even though both actions are empty.
    watchFor(6);
    EXPECT_TRUE(Ads::IsRewardedInterstitialAvailable());
}

TEST_F(AdsTest, TheStrictWatchdogHoldsItsPopupUntilTheNetworkIsBack) {
    device().isOnline = false;
    launch();
    set(UseNoInternetPopup, 1);
    set(FlexibleNetworkCheck, 0);
    Ads::CheckNetworkConnection();
    run(10);
    const Ref<AdsManagerWrapper> wrapper = AdsManagerWrapper::Instance;
    EXPECT_TRUE(wrapper->NoInternetPanel->isActive());
    // With the flexible check off the player cannot dismiss the popup; only the returning network
    // closes it.
    EXPECT_FALSE(wrapper->NoInternetPanelCloseButton->isActive());
    device().isOnline = true;
    run(2);
    EXPECT_FALSE(wrapper->NoInternetPanel->isActive());
    // The launch was offline, so the configuration is fetched only now.
    EXPECT_TRUE(RemoteConfigManager::Instance->isInitialized);
}

TEST_F(AdsTest, ALaunchGetsAnAppOpenAdvertisementOnlyOnceAnInterstitialHasBeenSeen) {
    useAssets(
        {{"settings/remote-config.json",
          R"({"CanShowAppOpen": true, "CanShowAppOpenOnStart": true, "CanShowInterstitial": true, "OnGamePlay": true})"}});
    for (const bool seen : {false, true}) {
        restart();
        launch();
        EXPECT_EQ(adScreen().isOpen(), seen);
        // Seeing this interstitial is what the next launch remembers, so the second pass opens
        // with an advertisement.
        Ads::ShowInterstitial(OnGamePlay, false);
    }
}

}  // namespace
