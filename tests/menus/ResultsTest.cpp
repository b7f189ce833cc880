/*
 * Plays the pages that follow a race on scenes built from short descriptions. A finish is raised
 * by hand, result rows appear for the finishers, and a RewardAssistant runs its listed methods to
 * pay, unlock and save. In a championship, a second part adds the race's points to the totals and
 * shows the standings. Payment and standings close a shared gate while they run, so the helpers
 * wait for it to open before results are read. Several tests reboot to read what was saved and not
 * what is in memory.
 */
#include "core/idioms/Formats.h"
#include "core/idioms/Gate.h"
#include "core/modes/GameModeArcade.h"
#include "core/modes/GameModeChampionship.h"
#include "core/modes/GameModeGlobal.h"
#include "core/modes/GameModeTimeTrial.h"
#include "engine/scene/Scenes.h"
#include "menus/results/ArcadeResult.h"
#include "menus/results/ChampionshipResult.h"
#include "menus/rewards/RewardAssistant.h"
#include "race/laps/LapCounterAndPosition.h"
#include "tests/menus/ClubTest.h"

namespace {

// The lap counter is disabled, so the tests alone decide times, places and finishes. bUpdateSave
// stands last in the list so that the save takes in the coins paid before it.
constexpr char kArcade[] = R"(
- {name: Rows, ArcadeResult: {grpContent: ., grpScorePrefab: club/tables/arcade_row}, LapCounterAndPosition: {enabled: false}}
- name: Gifts
  RewardAssistant: {grpGifts: ., rewardList: rewards, methodsList: [RewardAssistant.bCoinArcadeReward, RewardAssistant.bUpdateSave]}
)";

// Both assistants put their gifts into the same container: Gifts pays after a race, Final after
// the last one, and Final alone saves. The four buttons start inactive, so an active one was
// chosen by the result.
constexpr char kChampionship[] = R"(
- name: Rows
  LapCounterAndPosition: {enabled: false}
  ChampionshipResult:
    {grpContent: ., grpScorePrefab: club/tables/championship_row, btnList: /Buttons/*, rewardAssistantTrack: /Gifts, rewardAssistantEndChamp: /Final}
- name: Buttons
  children: [{name: $(index), each: 4, active: false, children: [{name: Note}, {name: Button}]}]
- name: Gifts
  RewardAssistant:
    {grpGifts: ., rewardList: rewards, methodsList: [RewardAssistant.bCoinTrackChampReward, RewardAssistant.bUnlockTrackChampReward]}
- name: Final
  RewardAssistant:
    grpGifts: /Gifts
    rewardList: rewards
    methodsList: [RewardAssistant.bCoinEndChampReward, RewardAssistant.bUnlockNewChampReward, RewardAssistant.bUpdateSave]
)";

class ResultsTest : public ClubTest {
protected:
    static constexpr int kRacers = 5;

    void startRace(int mode, const std::string& page) {
        menuSelection().currentGameMode = mode;
        GameModeGlobal::instance->vehicleIDList.assign(kRacers, 0);
        // Racer 0 is the player. The numbers 0, 1 and 2 come out as Ada, Bruno and Chiyo, while 99
        // matches no name and comes out as "Pilot".
        GameModeGlobal::instance->vehicleNames = {-1, 0, 1, 2, 99};
        build(page);
        // Possible only after build, since the page brings the LapCounterAndPosition that race()
        // returns.
        for (int racer = 0; racer < kRacers; ++racer) race().posList.emplace_back(0, racer);
        frames();
    }

    static LapCounterAndPosition& race() { return *LapCounterAndPosition::instance; }
    static GameModeChampionship& championship() { return *GameModeChampionship::instance; }

    static void finish(const std::vector<int>& racers) {
        for (const int racer : racers) race().AVechicleFinishTheRace.raise(racer);
    }

    static void payForTheRace() {
        at("Gifts").get<RewardAssistant>()->RewardSequence("OpenPageProcess");
        // The gate must close within the call itself; otherwise the wait below would end before
        // anything was paid.
        EXPECT_FALSE(isGateOpen());
        ASSERT_TRUE(runUntil(isGateOpen));
    }

    static void showStandings() {
        the<ChampionshipResult>().ChampionshipResultPart2();
        EXPECT_FALSE(isGateOpen());
        ASSERT_TRUE(runUntil(isGateOpen));
    }
};

TEST_F(ResultsTest, ArcadeListsFinishersAsTheyComeAndPaysByPlace) {
    startRace(GameMode::kArcade, kArcade);
    race().posList[2].globalTime = 83.4567F;
    finish({2, 4});
    // 83.4567 s is one minute and 23.4567 s, and the milliseconds are cut, since rounding would
    // give 457. Two racers have finished, but the second row follows later, hence the run below.
    EXPECT_EQ(column("Rows", "Time"), Texts{"01:23.456"});
    run(1);
    finish({0});
    EXPECT_EQ(column("Rows", "Name"), (Texts{"Bruno", "Pilot", "Player 1"}));
    EXPECT_EQ(column("Rows", "Rank"), (Texts{"1", "2", "3"}));

    // The player came third, which is index 2 of the prizes; the sum is taken before the payment
    // changes the balance.
    const int balance = coins() + trackRecords()[0].listArcadeCoins[2];
    payForTheRace();
    EXPECT_EQ(column("Gifts", "Label"), Texts{"+" + coinText(trackRecords()[0].listArcadeCoins[2])});
    reboot();
    EXPECT_EQ(coins(), balance);
}

TEST_F(ResultsTest, APlaceWithoutAPrizeGivesNoGiftAndStillSaves) {
    DataRef::instance->tracksData->listTrackParams[0].listArcadeCoins = {500};
    startRace(GameMode::kArcade, kArcade);
    finish({1, 0});
    // Set in memory alone: finding 77 after the reboot proves that the save ran although the
    // second place had no prize.
    coins() = 77;
    payForTheRace();
    EXPECT_EQ(at("Gifts").childCount(), 0);
    reboot();
    EXPECT_EQ(coins(), 77);
}

TEST_F(ResultsTest, StandingsCountThoseStillFlyingAndKeepTheRosterOrderInTies) {
    startRace(GameMode::kChampionship, kChampionship);
    // Places pay 10, 8, 6, 5 and 4. Racers 2 and 0 finish for 0+10 and 2+8; racer 3 flies third
    // for 1+6. Racers 1 and 4 both report place 3, so roster order splits them: 0+5 and 3+4. The
    // totals 10, 10, 7, 7 and 5 then keep roster order within each tie.
    championship().listScore = {2, 0, 0, 1, 3};
    race().posList[1].RacePos = race().posList[4].RacePos = 3;
    race().posList[3].RacePos = 2;
    finish({2, 0});
    run(1);
    EXPECT_EQ(column("Rows", "Points"), (Texts{"+10", "+8"}));

    showStandings();
    // This finish comes after the standings were drawn and must add neither a row nor points.
    finish({3});
    run(1);
    EXPECT_EQ(column("Rows", "Name"), (Texts{"Player 1", "Bruno", "Chiyo", "Pilot", "Ada"}));
    EXPECT_EQ(column("Rows", "Points"), (Texts{"10", "10", "7", "7", "5"}));
    EXPECT_EQ(championship().currentTrackInTheList, 1);
    EXPECT_EQ(championship().listChampionshipPosition[0], GameModeChampionship::kNeverFinished);
    // Button 3 shows while races remain; after the last race it is button 2.
    EXPECT_TRUE(at("Buttons/3").isActive());
}

TEST_F(ResultsTest, ARaceUnlocksItsTrackInBothModesOnce) {
    startRace(GameMode::kChampionship, kChampionship);
    championship().currentTrackInTheList = 2;
    payForTheRace();
    EXPECT_EQ(column("Gifts", "Label"), (Texts{"+750", "Track unlocked in Time Trial", "Track unlocked in Arcade"}));
    EXPECT_TRUE(GameModeArcade::instance->listArcadeTrackState[2]);
    EXPECT_TRUE(GameModeTimeTrial::instance->listTimeTrialTrackState[2]);
    payForTheRace();
    // The first payment left three gifts. The second adds the coins alone, as the track is already
    // open in both modes, so there are four and not six.
    EXPECT_EQ(at("Gifts").childCount(), 4);
}

TEST_F(ResultsTest, TheLastRacePaysByRankAndKeepsTheBestOne) {
    struct Case {
        std::vector<int> totals;  // before points of 10, 8, 6, 5 and 4
        int rank, best;
        bool unlocks;
    };
    // One player's career, a launch for each line.
    for (const Case& run : {Case{{0, 9, 9, 9, 0}, 3, 3, false},
                            {{0, 9, 9, 5, 0}, 2, 2, true},
                            {{0, 2, 0, 0, 0}, 0, 0, true},
                            {{0, 9, 0, 0, 0}, 1, 0, true}}) {
        SCOPED_TRACE(run.rank);
        startRace(GameMode::kChampionship, kChampionship);
        championship().currentTrackInTheList = 2;
        championship().listScore = run.totals;
        const int balance = coins() + championship().selected().listChampionshipCoins[run.rank];
        finish({0, 1, 2, 3, 4});
        // The reward is not requested here: showing the standings of the last race has to pay it
        // and save, which the reboot then confirms.
        showStandings();
        EXPECT_TRUE(at("Buttons/2").isActive());
        EXPECT_EQ(championship().currentTrackInTheList, 0);
        reboot();
        EXPECT_EQ(coins(), balance);
        EXPECT_EQ(championship().listChampionshipPosition[0], run.best);
        EXPECT_EQ(championship().listChampionshipState[1], run.unlocks);
    }
}

TEST_F(ResultsTest, AChampionshipPlayedAgainStartsOnItsFirstTrackWithoutPoints) {
    startRace(GameMode::kChampionship, kChampionship);
    championship().currentTrackInTheList = 2;
    championship().listScore = {20, 9, 9, 5, 0};
    the<ChampionshipResult>().PlayAgainThisChampionship();
    EXPECT_TRUE(runUntil([] { return scenes().activeName() == "CoralCoast"; }));
    EXPECT_EQ(championship().currentTrackInTheList, 0);
    // The scores are removed and not set to zero, so code that reads them must cope with an empty
    // list.
    EXPECT_TRUE(championship().listScore.empty());
}

TEST_F(ResultsTest, TheBetterOfTwoPlayersGivesTheRank) {
    menuSelection().HowManyPlayer = 2;
    championship().listScore = {5, 20, 30, 20, 10};
    // The players hold 5 and 20. Just the 30 beats the better one, and the other 20 ranks behind
    // as it comes later in the list, so the rank is 1.
    EXPECT_EQ(championship().playersRank(), 1);
}

}  // namespace
