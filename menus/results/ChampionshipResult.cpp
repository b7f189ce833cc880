/*
 * Shows a championship race's result in two parts. First the inherited table lists finishers with
 * the points their places pay. Then ChampionshipResultPart2() closes that list, moves the
 * championship on, adds the points to the totals and starts a routine that replaces the rows with
 * the standings and runs the rewards. Both parts share the table and its row counter, so the
 * listing must stop before the standings are drawn.
 */
#include "menus/results/ChampionshipResult.h"

#include "core/idioms/Idioms.h"
#include "core/modes/GameModeChampionship.h"
#include "core/modes/GameModeGlobal.h"
#include "core/records/DataRef.h"
#include "core/startup/LoadScene.h"
#include "core/text/CurrentText.h"
#include "engine/ui/events/EventSystem.h"
#include "menus/pause/Quit_IGAssistant.h"
#include "menus/rewards/RewardAssistant.h"
#include "race/laps/LapCounterAndPosition.h"

namespace QX::Generics {

namespace {

constexpr int kStandingsButtons = 1;
constexpr int kEndButtons = 2;
constexpr int kNextRaceButtons = 3;
constexpr float kSecondsPerStanding = 0.15F;
constexpr TextRef kRaceTitle{0, 155};
constexpr TextRef kStandingsTitle{0, 156};

GameModeChampionship& championship() {
    return *GameModeChampionship::instance;
}

const TracksData::trackParams& currentTrack() {
    return trackRecords().at(championship().currentRace().TrackID);
}

// Places count from 0, so the winner's points are the first entry.
int pointsFor(int place) {
    const std::vector<int>& points = championshipRecord().pointsWinDependingFinalPosition;
    return entryOrNone(points, place);
}

}  // namespace

REGISTER(ChampionshipResult) {
    BASE(ResultTable);
    FIELDS(btnList, objDisableTime, rewardAssistantTrack, rewardAssistantEndChamp);
    METHODS(BInitChampionshipResultMenu, ChampionshipResultPart2, PlayAgainThisChampionship, OpenQuitIGPage);
}

void ChampionshipResult::checkData() const {
    if (!hasIndex(btnList, kNextRaceButtons)) throw DataError("btnList needs four groups");
    if (!rewardAssistantTrack || !rewardAssistantEndChamp) throw DataError("both reward assistants are needed");
}

void ChampionshipResult::onCreate() {
    keepFirst(instance, *this);
}

void ChampionshipResult::onFirstRun() {
    listFinishersIn(GameMode::kChampionship);
}

bool ChampionshipResult::BInitChampionshipResultMenu() {
    showTitle(currentTrack().name());
    return true;
}

void ChampionshipResult::completeFinisherRow(const TableRow& row, int place) {
    // The first finisher listed turns the title from the track's name into that of the race
    // result.
    if (place == 0) showTitle(kRaceTitle);
    // A place that pays nothing leaves the cell blank instead of showing "+0".
    row.cell(TableRow::kPoints).showString(pointsFor(place) > 0 ? fmt::format("+{}", pointsFor(place)) : "");
}

void ChampionshipResult::ChampionshipResultPart2() {
    // Lets the second part run once only; another call would add the same points again and skip a
    // race.
    if (std::exchange(ChampionshipResultPart, kStandingsPart) == kStandingsPart) return;
    // Closing the list first fixes vehicleList, from which the points are worked out.
    stopListing();
    // Must come before wayOn(), which picks its buttons by the isChampionshipFinished set here.
    moveToNextRace();
    show(wayOn(), true);
    show(btnList[kStandingsButtons], false);
    awardPoints();
    // Comes after awardPoints(), so the totals already include the last race.
    if (isChampionshipFinished) championship().keepBestRank();
    startRoutine(showStandings());
}

void ChampionshipResult::moveToNextRace() {
    // Notes the track just raced while the index still points to it; the lines below move the
    // index on.
    GameModeGlobal::instance->currentSelectedTrack = currentTrack().sceneName;
    int& race = championship().currentTrackInTheList;
    // With three races, index 0 moves on to 1, while index 2 finds no entry 3, so the championship
    // is finished and the index returns to 0.
    isChampionshipFinished = !hasIndex(championship().selected().listTrackParams, race + 1);
    race = isChampionshipFinished ? 0 : race + 1;
}

// Those who finished come first, in order of arrival, then the others by race position. With
// finishers 2 and 0, and racers 1 and 3 at positions 4 and 3, the order is 2, 0, 3, 1.
std::vector<int> ChampionshipResult::finalOrder() const {
    const auto& standings = LapCounterAndPosition::instance->posList;
    std::vector<int> order = vehicleList;
    for (int racer = 0; racer < countOf(standings); ++racer) {
        if (!contains(vehicleList, racer)) order.push_back(racer);
    }
    std::ranges::stable_sort(order.begin() + countOf(vehicleList), order.end(), {},
                             [&](int racer) { return standings[racer].RacePos; });
    return order;
}

void ChampionshipResult::awardPoints() {
    std::vector<int>& totals = championship().listScore;
    // After a cleared list this gives each racer a total of zero; in later races it keeps the
    // totals so far.
    totals.resize(GameModeGlobal::instance->vehicleIDList.size());
    const std::vector<int> order = finalOrder();
    for (int place = 0; place < countOf(order); ++place) totals.at(order[place]) += pointsFor(place);

    for (int racer = 0; racer < countOf(totals); ++racer) vScoreList.push_back({racer, totals[racer]});
    // The sort is stable, so racers with equal scores stay in roster order.
    std::ranges::stable_sort(vScoreList, std::greater(), &VScore::score);
}

Routine ChampionshipResult::showStandings() {
    // The buttons show already, but leaving now would lose the prizes. The end of their sequence opens the gate.
    beginPageCustomPart();
    bIsScoreProcess = true;
    // The race list has already raised this counter; from zero, the ranks start at 1 again.
    vehicleUICounter = 0;
    for (SceneObject* row : grpContent->children()) row->destroy();
    show(objDisableTime, false);
    showTitle(kStandingsTitle);
    // Asks again until the answer is true, and only then draws the first standing.
    co_await until([&] { return rewardAssistantTrack->ClearRewardSection(); });
    for (const VScore& standing : vScoreList) {
        const TableRow row = addRow(standing.ID);
        row.object().name += fmt::format("_{}", standing.ID);
        row.cell(TableRow::kPoints).showString(std::to_string(standing.score));
        co_await seconds(kSecondsPerStanding);
        co_await nextFrame();
    }
    rewardAssistantEndChamp->RewardSequence("ChampionshipEndChampionshipReward");
    co_await until([&] { return rewardAssistantEndChamp->bIsRewardDone; });
    // Selected last, once the rewards are done, so the way on has the focus when the page is
    // released.
    eventSystem().select(wayOn().child(1));
    bIsScoreProcess = false;
}

SceneObject& ChampionshipResult::wayOn() const {
    return *btnList[isChampionshipFinished ? kEndButtons : kNextRaceButtons];
}

void ChampionshipResult::PlayAgainThisChampionship() {
    championship().listScore.clear();
    // The index goes back before currentRace() and currentTrack() are read, so the difficulty and
    // the scene are those of the first race.
    championship().currentTrackInTheList = 0;
    menuSelection().currentDifficulty = championship().currentRace().AI_Difficulty;
    GameModeGlobal::instance->currentSelectedTrack = currentTrack().sceneName;
    LoadScene::instance->loadNamed(currentTrack().sceneName);
}

void ChampionshipResult::OpenQuitIGPage() {
    Quit_IGAssistant::instance->OpenQuitIGPage();
}

}  // namespace QX::Generics
