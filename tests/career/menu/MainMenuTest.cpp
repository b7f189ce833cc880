/*
 * Tests the main menu scene from the outside: panels and their history, level lists, the garage,
 * daily rewards, the rating prompt and the reports sent on the way to a mission. Each test that
 * uses the fixture sets stored preferences first where it needs them, then calls enter to load the
 * menu, which reads them. Entering again within a test shows what was kept from the visit before.
 * The date text tests stand alone and need no scene.
 */
#include "career/garage/VehicleLockManager.h"
#include "career/menu/MainMenuManager.h"
#include "career/menu/ModeLevelManager.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/rewards/DLW_DailyRewards.h"
#include "career/rewards/DateText.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "services/shell/RateUsManager.h"
#include "tests/services/ServicesTest.h"

class MainMenuTest : public ServicesTest {
protected:
    void SetUp() override {
        launch();
        // Dated now, so no daily reward is due and the menu opens without it. Tests that want the
        // reward overwrite this with text that is not a date.
        playerPrefs().lastDateTime = dateText(calendarTime());
    }

    static void enter() {
        scenes().load("CalmvexMainMenu");
        frames(2);
    }

    static void listLevels(int mode) {
        levels().SelectMode(mode);
        // Selecting a mode comes first, and this call then opens the list for it.
        levels().ModeSeleccted();
        frames(2);
    }

    static MainMenuManager& menu() { return *MainMenuManager::Instance; }
    static ModeLevelManager& levels() { return the<ModeLevelManager>(); }
    static VehicleLockManager& garage() { return the<VehicleLockManager>(); }
    static SceneObject& entry(int level) { return levels().LevelContent->child(level); }
    // Counts the images under the entry's Stars object, so it gives the stars displayed and not
    // the stored status.
    static int starsOn(int level) { return countOf(entry(level).find("Stars")->getAllInChildren<Image>()); }
};

TEST_F(MainMenuTest, TheHistoryIsOneStepDeep) {
    enter();
    menu().EnableModePanel();
    menu().EnableSettings();
    // The repeated opening must not count as a step, or the first Back would only lead to the
    // settings again.
    menu().EnableSettings();
    menu().BackButton();
    EXPECT_EQ(menu().panelIndex, PanelInfo::modeSelectionPanel);
    menu().BackButton();
    // The second Back returns to the settings and not to anything earlier, and exactly that one
    // panel may be active.
    for (const auto& [name, panel] : menu().panelsData) EXPECT_EQ(panel->isActive(), name == PanelInfo::settingPanel);
}

TEST_F(MainMenuTest, ABriefingOpensTheGarageOnceEvenWhenARewardIsDue) {
    // Makes a reward due as well, so that the garage and the reward compete for the first panel.
    playerPrefs().lastDateTime = "not a date";
    playerPrefs().isOpenGarage = true;
    playerPrefs().CurrentVehicleIndex = 2;
    enter();
    EXPECT_EQ(menu().panelIndex, PanelInfo::garagePanel);
    EXPECT_EQ(playerPrefs().CurrentVehicleType, 2);
    // Vehicle 2 has not been bought, so the garage offers to unlock it and not to start.
    EXPECT_TRUE(garage().UnlockButton->isActive() && !garage().StartButton->isActive());
    enter();
    // The request for the garage was used up by the first visit, so the reward now gets its turn.
    EXPECT_EQ(menu().panelIndex, PanelInfo::dailyReward);
}

TEST_F(MainMenuTest, AnUpdateNeedsANewerVersionAndTheFlag) {
    // Each row holds the newest version, the flag and the expected result. Version 1 is not newer
    // even with the flag on, and version 2 shows the panel only with the flag.
    for (const auto [newest, isAllowed, shows] : {std::array{1, 1, 0}, {2, 0, 0}, {2, 1, 1}}) {
        set(AD_Placeholders::CanShowUpdatePanel, isAllowed);
        for (RemoteConfigVariable& variable : RemoteConfigManager::Instance->remoteConfigVariables) {
            if (variable.placeholderName == AD_Placeholders::CurrentVersion) variable.integerValue = newest;
        }
        enter();
        EXPECT_EQ(menu().UpdatePanel->isActive(), shows != 0) << newest << isAllowed;
    }
    // A reward that is due comes first, and the update waits until it is closed.
    playerPrefs().lastDateTime = "not a date";
    enter();
    EXPECT_EQ(menu().panelIndex, PanelInfo::dailyReward);
    EXPECT_FALSE(menu().UpdatePanel->isActive());
    // Going to the menu panel closes the reward, after which the waiting update appears.
    menu().EnableMenuPanel();
    frames(2);
    EXPECT_TRUE(menu().UpdatePanel->isActive());
}

TEST_F(MainMenuTest, TheListShowsStarsAndLocks) {
    // Status 4 shows three stars and status 1 shows none but is open. Level 2 has no status set
    // and stays locked.
    playerPrefs().SetLevelStatusValue(0, 0, 4);
    playerPrefs().SetLevelStatusValue(0, 1, 1);
    enter();
    // Another mode is listed first, so the count of 12 also proves that its entries were cleared
    // away.
    listLevels(1);
    listLevels(0);
    EXPECT_EQ(levels().LevelContent->childCount(), 12);
    EXPECT_EQ(starsOn(0), 3);
    EXPECT_EQ(starsOn(1), 0);
    EXPECT_TRUE(entry(1).get<Button>()->interactable && !entry(1).find("Lock")->isActive());
    EXPECT_TRUE(!entry(2).get<Button>()->interactable && entry(2).find("Lock")->isActive());
}

TEST_F(MainMenuTest, TheStoredLevelFallsBackToOneThatCanBeFlownAndIsInView) {
    playerPrefs().SetLevelStatusValue(0, 11, 1);
    playerPrefs().SetLevelStatusValue(1, 1, 1);
    enter();
    // Each row holds the mode, the stored level and the level expected. Level 11 was opened in
    // mode 0 and is kept, while in mode 1 a stored 11 gives 0 and a stored 4 gives 1. The -1 gives
    // 0.
    for (const auto [mode, stored, selected] : {std::array{0, 11, 11}, {1, 11, 0}, {1, 4, 1}, {0, -1, 0}}) {
        playerPrefs().CurrentLevelIndex = stored;
        listLevels(mode);
        EXPECT_EQ(playerPrefs().CurrentLevelIndex, selected);
        const Bounds2 card = entry(selected).get<Button>()->screenBounds();
        // Both side edges of the selected card must lie within the screen, so the list has to
        // scroll for a late level such as 11.
        EXPECT_TRUE(card.min.x >= 0 && card.max.x <= static_cast<float>(device().screenSize.x)) << stored;
    }
}

TEST_F(MainMenuTest, ADoublePressOfPlayStillLoadsTheRightScene) {
    enter();
    listLevels(0);
    levels().LevelSelected();
    // Pressed again with no frame in between, before the first press can have changed the scene.
    levels().LevelSelected();
    ASSERT_TRUE(runUntil([] { return scenes().activeName() != "CalmvexMainMenu"; }));
    EXPECT_EQ(scenes().activeName(), "CareerMissions");
    EXPECT_TRUE(recorded("selectedlevel") && recorded("classicmode"));
}

TEST_F(MainMenuTest, CoinsAreSpentBeforeGemsAndOnlyOnce) {
    enter();
    const VehicleLockManager::VehicleData& airliner = garage().vehicleData[1];
    // Enough coins for two purchases and enough gems for one, so a double charge or a payment in
    // gems would show in the balances.
    playerPrefs().Cash = 2 * airliner.coinsPrice;
    playerPrefs().Gems = airliner.gemPrice;
    garage().ChangeVehicle(1);
    garage().BuyVehicleButtonClickUsingCash();
    garage().BuyVehicleButtonClickUsingCash();
    EXPECT_EQ(playerPrefs().Cash, airliner.coinsPrice);
    EXPECT_EQ(playerPrefs().Gems, airliner.gemPrice);
    // A fresh visit shows that the purchase was stored, since the start button now appears.
    enter();
    EXPECT_TRUE(garage().StartButton->isActive());
    EXPECT_TRUE(recorded("vehicle-1-unlocked"));
}

TEST_F(MainMenuTest, ARefusalLastsTwoSecondsFromTheLastPress) {
    // An index beyond the vehicles on offer, which the garage must survive before it is browsed.
    playerPrefs().CurrentVehicleIndex = 99;
    enter();
    garage().browse(-1);
    for (int press = 0; press < 2; ++press) {
        garage().BuyVehicleButtonClickUsingCash();
        // The second check comes 3 seconds after the first press, so the text is still up only if
        // the second press restarted its 2 seconds.
        run(1.5F);
        EXPECT_TRUE(garage().notEnoughCashText->isActive());
    }
    // Brings the time since the last press to 2.1 seconds, just past the limit.
    run(0.6F);
    EXPECT_FALSE(garage().notEnoughCashText->isActive());
    EXPECT_EQ(playerPrefs().GetVehicleStatusValue(5), 0);
}

TEST_F(MainMenuTest, AfterTheLastDayTheFirstIsOfferedAgain) {
    // Marks all seven days as claimed, so there is nothing left to claim until a day passes.
    for (int day = 0; day < 7; ++day) playerPrefs().SetRewardDayValue(day, 1);
    enter();
    DLW_DailyRewards& daily = the<DLW_DailyRewards>();
    EXPECT_FALSE(daily.claimBtn->interactable);
    daily.isDebug = true;
    daily.AdvanceOneDay();
    EXPECT_TRUE(daily.claimBtn->interactable);
    daily.ClaimReward();
    // The 100 coins are the reward of the first day, which shows that the round began again.
    EXPECT_EQ(playerPrefs().Cash, 100);
}

TEST(DateText, ReadsWhatItWritesAndNothingElse) {
    // Covers the epoch, a leap day just after noon, the last second of a year and the first moment
    // of year 1. Midnight and noon are both written as 12, and only AM or PM tells them apart.
    const std::pair<std::int64_t, std::string> dates[] = {{0, "1/1/1970 12:00:00 AM"},
                                                          {1709208245, "2/29/2024 12:04:05 PM"},
                                                          {1798761599, "12/31/2026 11:59:59 PM"},
                                                          {-62135596800, "1/1/0001 12:00:00 AM"}};
    for (const auto& [time, text] : dates) {
        EXPECT_EQ(dateText(time), text);
        EXPECT_EQ(parseDate(text), time);
    }
    // Besides the empty text these are a day that February lacks, a time without AM or PM, and a
    // year far out of range.
    for (const char* text : {"", "2/30/2024 1:00:00 AM", "1/1/2024 1:00:00", "1/1/99999999999 1:00:00 AM"}) {
        EXPECT_FALSE(parseDate(text)) << text;
    }
}

TEST_F(MainMenuTest, ARatingPromptThatFallsDueDuringALoadFreezesNothing) {
    for (const std::string target : {"CareerMissions", "RaceClub"}) {
        enter();
        run(2);
        listLevels(0);
        if (target == "RaceClub") {
            menu().openRaceClub();
        } else {
            levels().LevelSelected();
            run(0.52F);
        }
        // Called directly after the next scene was asked for and while the menu is still there, so
        // the prompt freezes time just before its own scene goes away.
        the<RateUsManager>().ShowLocalRateUsScreen();
        ASSERT_TRUE(runUntil([&] { return scenes().activeName() == target; })) << target;
        // The prompt's onDestroy has to put the time scale back, or the new scene would begin
        // frozen.
        EXPECT_EQ(timeScale(), 1) << target;
    }
}

TEST_F(MainMenuTest, EachStepOnTheWayToAMissionIsReportedWithItsOwnWords) {
    enter();
    menu().EnableGaragePanel();
    // Gives exactly the gem price, and the purchase is later expected in the reports as one made
    // with gems.
    playerPrefs().Gems = garage().vehicleData[1].gemPrice;
    garage().ChangeVehicle(1);
    garage().BuyVehicleButtonClickUsingCash();
    menu().EnableModePanel();
    listLevels(1);
    levels().LevelSelected();
    ASSERT_TRUE(runUntil([] { return scenes().activeName() == "RacingMissions"; }));
    run(1);

    const std::pair<const char*, const char*> reports[] = {{"mainMenu", "mainmenustated"},
                                                           {"mainmenu", "mainmenuended"},
                                                           {"unlockvehiclebygems", "vehicle-1-unlocked"},
                                                           {"mode", "modestarted"},
                                                           {"selectedmode", "racingmode"},
                                                           {"selectedlevel", "0"},
                                                           {"gameplaystarted_0", "gameplaystarted:0"}};
    for (const auto& [name, value] : reports) {
        // The doubled braces are literal ones, and the name is used twice. For mode this looks for
        // the name mode with details that map mode to modestarted.
        EXPECT_TRUE(recorded(fmt::format(R"("name":"{0}","details":{{"{0}":"{1}"}})", name, value))) << name;
    }
}
