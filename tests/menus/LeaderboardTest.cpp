/*
 * Finishes time trials with chosen times and checks the name entry, the saved ranking, the
 * displayed table and the unfolding result panels. A test sets the stored entries or the last
 * player's name first, calls finishIn to start an entry, and then uses Validate to put it on the
 * board. Race times are given in seconds, while the entries hold milliseconds, so 65 is compared
 * with 65000. The rows are read back from the records table, which the save event refreshes.
 */
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/layout/Widget.h"
#include "menus/leaderboard/Leaderboard.h"
#include "menus/leaderboard/LeaderboardAssistant.h"
#include "menus/leaderboard/LeaderboardSaveName.h"
#include "menus/results/TTOpening.h"
#include "race/laps/LapCounterAndPosition.h"
#include "tests/menus/ClubTest.h"

namespace {

// The save event lists the saving method before showCurrentTrack, so that the table is redrawn
// with the new entry in it. The board keeps 12 entries, more than the table shows.
constexpr char kPage[] = R"(
- {use: club/tables/records}
- {use: club/tables/keeper, with: {records: /Records}}
- {name: $item, each: [Name, Time, Best, Letter, Entry, Wheel, Result], Widget: {}, Text: {}, CurrentText: {}}
- name: Page
  LapCounterAndPosition: {enabled: false}
  TTOpening: {rectGrp: /Entry, rectGrp2: /Wheel, rectGrp3: /Result, rectTime: /Time, rectName: /Name, line: /Letter}
  LeaderboardSaveName:
    {arrChara: [A, B, C, ""], txt_Center: [/Letter], OffsetLetter: 0, txtPlayerName: /Name, txt_Leaderboard_Score: /Time,
     objBestScore: /Best, tOpening: ., maxEntries: 12,
     savePlayerTimeAndName: [LeaderboardSaveName.SavePlayerTimeAndName, /Keeper:LeaderboardAssistant.showCurrentTrack]}
)";

class LeaderboardTest : public ClubTest {
protected:
    void SetUp() override {
        ClubTest::SetUp();
        build(kPage);
        // finishIn writes to posList[0], so that element has to exist first.
        the<LapCounterAndPosition>().posList.emplace_back(0, 0);
    }

    static auto& entries() { return GameModeTimeTrial::instance->listLeaderboardByTrack[0].listLeadEntry; }

    static LeaderboardSaveName& finishIn(float time) {
        the<LapCounterAndPosition>().posList[0].globalTime = time;
        LeaderboardSaveName& entry = the<LeaderboardSaveName>();
        entry.InitTimeTrialResult();
        entry.DisplayTimeScore();
        return entry;
    }
};

TEST_F(LeaderboardTest, TheWheelSpellsUpToFiveLetters) {
    LeaderboardSaveName& entry = finishIn(65);
    EXPECT_EQ(textAt("Name"), "-");
    entry.AddLetter();
    entry.Display_Last_Letter();
    entry.AddLetter();
    entry.Display_Last_Letter();
    // Two single letters and these four make six, but the name stops at five characters, giving "A
    // CCC". The six removals below likewise include one on a name that is already empty, which
    // leaves the "-" in place.
    for (int i = 0; i < 4; ++i) entry.AddLetter();
    EXPECT_EQ(textAt("Name"), "A CCC");
    for (int i = 0; i < 6; ++i) entry.SupprLetter();
    EXPECT_EQ(textAt("Name"), "-");
}

TEST_F(LeaderboardTest, OnlyANameThatTheWheelCanSpellIsTakenFromTheStore) {
    for (const auto& [stored, shown] : {std::pair{"CAB A", "CAB A"}, {"A_B", "-"}, {"A|B", "-"}, {"ABCABC", "-"}}) {
        // The name must be stored before finishIn, which reads it. "CAB A" fits the wheel and the
        // five places, "A_B" and "A|B" hold a character the wheel lacks, and "ABCABC" is one
        // letter too long.
        prefs().setString("LastTimeTrialPlayer", stored);
        finishIn(65);
        EXPECT_EQ(textAt("Name"), shown) << stored;
    }
}

TEST_F(LeaderboardTest, ATieGoesAheadButIsNoRecordAndCountsOnce) {
    entries() = {{"A", 65000}, {"B", 70000}};
    prefs().setString("LastTimeTrialPlayer", "C");
    // 64.5 s beats the 65000 at the top, so the record mark shows. Without Validate this time
    // never reaches the board.
    finishIn(64.5F);
    EXPECT_TRUE(at("Best").isActive());
    finishIn(65).Validate();
    EXPECT_FALSE(at("Best").isActive());
    // After the entry is taken, neither another letter nor a second Validate changes the board. A
    // new finish with the same name and the same time adds no row either.
    the<LeaderboardSaveName>().AddLetter();
    the<LeaderboardSaveName>().Validate();
    finishIn(65).Validate();
    EXPECT_EQ(column("Records/Rows", "Name"), (Texts{"C", "A", "B"}));
    EXPECT_EQ(column("Records/Rows", "Time"), (Texts{"01:05.000", "01:05.000", "01:10.000"}));
    // A later and slower entry leaves the tie as it stood.
    finishIn(90).Validate();
    EXPECT_EQ(column("Records/Rows", "Name"), (Texts{"C", "A", "B", "C"}));

    // Long enough for the panels to end their animation: the wheel folds away and the result
    // reaches its full height.
    run(2.5F);
    EXPECT_EQ(at("Wheel").get<Widget>()->size, Vec2(0));
    EXPECT_EQ(at("Result").get<Widget>()->size.y, 400);
    reboot();
    ASSERT_EQ(entries().size(), 4U);
    EXPECT_EQ(entries()[0].name, "C");
}

TEST_F(LeaderboardTest, SortingAgainKeepsTheTiesAsTheyStand) {
    entries() = {{"A", 60000}, {"B", 65000}, {"C", 65000}};
    LeaderboardSaveName& entry = finishIn(60);
    // Sorting has to be stable: B and C share 65000 and must stay in that order. Validate then
    // puts the new 60 s entry, still named "-", ahead of the equal A.
    entry.ReOrderLeaderboard();
    EXPECT_EQ(entries()[1].name + entries()[2].name, "BC");
    entry.Validate();
    EXPECT_EQ(entries()[0].name + entries()[1].name, "-A");
}

TEST_F(LeaderboardTest, AFullBoardDropsItsSlowestAndShowsTen) {
    entries().clear();
    // The twelve times run from 60000 to 71000. The new 50000 pushes out 71000, which leaves 70000
    // as the slowest.
    for (int i = 0; i < 12; ++i) entries().push_back({"A", 60000 + i * 1000});
    finishIn(50).Validate();
    ASSERT_EQ(entries().size(), 12U);
    EXPECT_EQ(entries().back().time, 70000);
    EXPECT_EQ(column("Records/Rows", "Rank").size(), 10U);
    // Too few values for a row leave the table empty.
    for (const std::vector<std::string>& scores : {std::vector<std::string>{"A"}, {}}) {
        the<Leaderboard>().NewLeaderboard(0, scores, "Short", true);
        frames();
        EXPECT_EQ(column("Records/Rows", "Rank").size(), 0U);
    }

    // Track -1 wraps round to the last track, whose name becomes the title.
    the<LeaderboardAssistant>().SetupNewTheLeaderboard(-1);
    EXPECT_EQ(textAt("Records/Title"), trackRecords().back().name().text());
}

TEST_F(LeaderboardTest, TheResultUnfoldsPhaseByPhase) {
    const auto size = [](const char* panel) { return at(panel).get<Widget>()->size; };
    TTOpening& opening = the<TTOpening>();
    opening.NewScale(0);
    run(0.1F);
    // This comes 0.1 s into a phase of 0.25 s. A second later the panel must rest at its folded
    // size, with nothing of the interrupted phase still moving it.
    opening.InitScale();
    run(1);
    EXPECT_EQ(size("Entry"), Vec2(500, 0));

    // With the defaults a phase lasts 0.25 s, and the last one 0.5 s.
    opening.StepTwo();
    // 0.4 s falls in the second phase: the height of the wheel is already 0 while its width is
    // still shrinking.
    run(0.4F);
    EXPECT_EQ(size("Wheel").y, 0);
    EXPECT_GT(size("Wheel").x, 0);
    run(1);
    EXPECT_EQ(size("Wheel"), Vec2(0));
    EXPECT_FLOAT_EQ(at("Time").localScale().x, 1.3F);
    EXPECT_FLOAT_EQ(at("Name").localScale().y, 1.3F);
    EXPECT_TRUE(at("Letter").isActive());
    // At 1.4 s the result is still opening, past half of its 400, and the last 0.6 s complete it.
    EXPECT_GT(size("Result").y, 200);
    EXPECT_LT(size("Result").y, 400);
    run(0.6F);
    EXPECT_EQ(size("Result").y, 400);
}

TEST_F(LeaderboardTest, ACustomBoardShowsItsTimesAsGiven) {
    build("- {name: Custom, LeaderboardDisplayCustom: {}, LeaderboardSaveCustom: {}}");
    the<LeaderboardDisplayCustom>().DisplayCustomLeaderboard();
    // These strings keep a colon before the milliseconds, unlike the "01:05.000" made from a
    // measured time.
    EXPECT_EQ(column("Records/Rows", "Time"), (Texts{"01:01:354", "01:11:700", "01:21:315", "02:04:956"}));
    finishIn(65);
    the<LeaderboardSaveCustom>().CustomSave();
    EXPECT_EQ(logged("01:05.000"), 1);
}

}  // namespace
