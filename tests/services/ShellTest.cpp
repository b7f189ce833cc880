#include "engine/input/Input.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "kits/ads/HouseAds.h"
#include "services/shell/ConsentScript.h"
#include "services/shell/Helper.h"
#include "services/shell/RateUsManager.h"
#include "tests/services/ServicesTest.h"

namespace {

class ShellTest : public ServicesTest {
protected:
    void useSmallScenes() {
        // The order gives the indices that tests rely on: Zero is 0, One is 1 and the menu is 2.
        useAssets({{"settings/scenes.yaml", "names: [Zero, One, CalmvexMainMenu]"},
                   {"scenes/Zero.yaml", "[{name: zero}]"},
                   {"scenes/One.yaml", "[{name: one}]"},
                   {"scenes/CalmvexMainMenu.yaml", "[{name: menu}]"}});
    }

    static void press(Key key) {
        // Press and release each get frames of their own, so that both are seen as separate
        // changes.
        for (const bool down : {true, false}) {
            input().post(KeyEvent{key, down});
            frames(5);
        }
    }
};

TEST_F(ShellTest, TheNetworkIsToldOfConsentOnlyOnceItIsGiven) {
    useSmallScenes();
    const auto answer = [this](void (ConsentScript::*button)()) {
        restart();
        // Little enough memory for the lowest quality level, which is checked after the first
        // answer.
        device().memoryMegabytes = 4095;
        launch();
        SceneObject& consent = build("[{use: services/consent}]");
        frames();
        const bool asked = consent.child(0).isActive();
        // The button is pressed only if the dialog is open, so the result also tells whether the
        // player was asked at all.
        if (asked) (the<ConsentScript>().*button)();
        EXPECT_TRUE(runUntil([] { return scenes().activeIndex() == 1; }, 1.1F));
        return std::pair{asked, at("Ads/Mediator").get<HouseAds>()->hasConsent()};
    };
    EXPECT_EQ(answer(&ConsentScript::No), std::pair(true, false));
    EXPECT_EQ(quality().level(), 0);
    // Being asked again shows that a refusal is not remembered.
    EXPECT_EQ(answer(&ConsentScript::Yes), std::pair(true, true));
    // Consent was stored by the call before: no dialog opens, No is never pressed, and the network
    // still hears of the consent.
    EXPECT_EQ(answer(&ConsentScript::No), std::pair(false, true));
}

TEST_F(ShellTest, EachLinkOfTheConsentDialogOpensItsOwnPage) {
    launch();
    SceneObject& dialog = build("[{use: services/consent}]");
    std::vector<std::string> opened;
    device().urlOpened.subscribe(dialog, [&opened](const std::string& url) { opened.push_back(url); });
    frames();
    for (const char* link : {"privacy", "terms"}) findObject(link)->get<Button>()->submit();
    EXPECT_EQ(opened, (std::vector{the<ConsentScript>().PrivacyPolicyLink, the<ConsentScript>().TermConditionsLink}));
}

TEST_F(ShellTest, DecliningToRateLetsTheGameGoOn) {
    launch();
    build("[{use: services/rate_us}]");
    the<RateUsManager>().ShowLocalRateUsScreen();
    frames();
    // The prompt freezes the game, so each way of closing it has to set the time scale back to 1.
    EXPECT_EQ(timeScale(), 0);
    findObject("Not now")->get<Button>()->submit();
    EXPECT_FALSE(at("RateUs/Prompt").isActive());
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(ShellTest, TheMainSplashPicksAQualityAndLoadsTheMenu) {
    useSmallScenes();
    // The two sizes lie on either side of the limit: 4499 MB gives level 0 and 4500 MB level 1.
    for (const auto& [megabytes, level] : {std::pair{4499, 0}, {4500, 1}}) {
        restart();
        device().memoryMegabytes = megabytes;
        build("[{MainSplash: {waittime: 1}}]");
        run(1.1F);
        EXPECT_EQ(quality().level(), level);
        EXPECT_EQ(scenes().activeName(), "CalmvexMainMenu");
    }
}

TEST_F(ShellTest, ALowRatingIsAskedForAgainAndAHighOneNever) {
    launch();
    set(AD_Placeholders::RateUsTimer, 10);
    build("[{use: services/rate_us}]");
    run(10.1F);
    EXPECT_EQ(timeScale(), 0);
    findObject("Rate 2")->get<Button>()->submit();
    run(2.1F);
    EXPECT_TRUE(at("RateUs/Thanks").isActive());
    EXPECT_EQ(timeScale(), 1);
    // After the low rating the timer starts over, and the prompt is back after another 10 s.
    run(10.1F);
    findObject("Rate 5")->get<Button>()->submit();
    EXPECT_TRUE(RateUsManager::RateUsShown());
    run(4.1F);
    // After a high rating even a direct request must not open the prompt.
    the<RateUsManager>().ShowLocalRateUsScreen();
    EXPECT_FALSE(at("RateUs/Prompt").isActive());
}

TEST_F(ShellTest, AHighRatingOpensTheStorePageOrTakesTheErrorPath) {
    for (const auto& [page, opens] : {std::pair{"", 0}, {"https://example.com/store", 1}}) {
        restart();
        // The high rating of the first pass would otherwise keep the prompt shut in the second.
        prefs().clear();
        launch(fmt::format("Analytics/StorePageReview: {{storePage: \"{}\"}}", page));
        SceneObject& rateUs = build("[{use: services/rate_us}]");
        int opened = 0;
        device().urlOpened.subscribe(rateUs, [&opened](const std::string&) { ++opened; });
        const int errorsBefore = logged("LaunchReviewFlowError");
        the<RateUsManager>().ShowLocalRateUsScreen();
        findObject("Rate 5")->get<Button>()->submit();
        run(1.5F);
        EXPECT_EQ(opened, opens) << page;
        // Exactly one of the two happens: an empty address logs an error, and a real one opens the
        // page.
        EXPECT_EQ(logged("LaunchReviewFlowError") - errorsBefore, 1 - opens) << page;
        EXPECT_EQ(at("RateUs/Prompt").isActive(), opens == 0) << "an error leaves the prompt to its own closing";
        run(3);
        EXPECT_FALSE(at("RateUs/Prompt").isActive());
        EXPECT_EQ(timeScale(), 1);
    }
}

TEST_F(ShellTest, AClickAfterSeveralRotationsOpensTheShownAppOnce) {
    launch();
    SceneObject& icon = build("[{use: ui/canvas, children: [{use: services/cross_promotion}]}]").child(0);
    int opened = 0;
    device().urlOpened.subscribe(icon, [&opened](const std::string&) { ++opened; });
    // Long enough for the icon to change several times; a click handler added at each change would
    // open more than one page.
    run(93.5F);
    icon.get<Button>()->submit();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(recorded("game_name" + icon.find("Title")->get<Text>()->text));
}

TEST_F(ShellTest, PanelsKeepClearOfTheBannerOnlyWhenOnline) {
    // Online the banner takes 100 of the 720 units of height. The width stays whole, as ConformX
    // is off.
    for (const auto& [online, height] : {std::pair{true, 620}, {false, 720}}) {
        restart();
        device().isOnline = online;
        launch();
        SceneObject& panel =
            build("[{use: ui/canvas, children: [{Widget: {}, AdSafeArea: {ConformX: false}}]}]").child(0);
        frames();
        EXPECT_NEAR(panel.get<Widget>()->height(), height, 0.1);
        EXPECT_NEAR(panel.get<Widget>()->width(), 1280, 0.1);
    }
}

TEST_F(ShellTest, TheCountdownRunsInRealTime) {
    Text& label = *build("[{Text: {}}]").get<Text>();
    int ended = 0;
    setTimeScale(0);
    // The 60.9 minutes count as 60, and 59 of them are over, which leaves about one minute. With
    // the fraction counted, 114 s would remain and the countdown would not end within the 61 s run
    // here.
    Helper::StartRealtimeCountdown(label, calendarTime() - 59 * 60, 60.9F, "in {0}", label, [&ended] { ++ended; });
    EXPECT_EQ(label.text, "in 0:0:59");
    run(59);
    EXPECT_EQ(ended, 0);
    run(2);
    EXPECT_EQ(ended, 1);
}

TEST_F(ShellTest, TheSceneHandlerLoadsAndUnloadsByKey) {
    useSmallScenes();
    build(R"(
- Image: {}
  SceneHandler: {scenesIndexes: [1, 2], UnloadSceneIndex: 1, spriteFillAmount: .}
  EnableDisableEventHandler: {onEnableEvent: [Image.setFillAmount(0.5)]})");
    EXPECT_EQ(the<Image>().fillAmount, 0.5);
    press(Key::A);
    press(Key::A);
    run(1);
    // The three roots are the object built above, "one" and "menu", so the scenes were added
    // without replacing anything.
    EXPECT_EQ(rootObjects().size(), 3U);
    EXPECT_EQ(the<Image>().fillAmount, 1);
    press(Key::E);
    EXPECT_FALSE(findObject("one"));
    // Unlike A, this key replaces what is loaded: "zero" arrives and "menu" goes.
    press(Key::W);
    EXPECT_TRUE(findObject("zero") && !findObject("menu"));
}

TEST_F(ShellTest, TheTimedSplashGoesOnEvenFromAFrozenGame) {
    useSmallScenes();
    setTimeScale(0);
    build("[{DLW_SplashScreen: {WaitTime: 1, NextSceneNamé: One}}]");
    // Game time stands still, so the 1 s wait can only pass in real time: not yet over at 0.9 s,
    // over at 1.2 s.
    run(0.9F);
    EXPECT_NE(scenes().activeName(), "One");
    run(0.3F);
    EXPECT_EQ(scenes().activeName(), "One");
}

}  // namespace
