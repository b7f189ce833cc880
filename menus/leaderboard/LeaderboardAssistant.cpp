/*
 * Chooses which time trial track the leaderboard shows and supplies its rows.
 * SetupNewTheLeaderboardPart2 stores the chosen position and raises the style's setupLeaderboard
 * event; DisplayTimeTrialLeaderboard then reads that position back through shownTrack and passes
 * the track's entries to NewLeaderboard. Opening the page goes through the same selection step
 * first.
 */
#include "menus/leaderboard/LeaderboardAssistant.h"

#include "core/idioms/Gate.h"
#include "core/records/DataRef.h"
#include "engine/reflect/ArgumentList.h"
#include "menus/leaderboard/Leaderboard.h"
#include "menus/leaderboard/LeaderboardSaveName.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

namespace {

void showScores(const std::vector<std::string>& scores, bool formatsTimes) {
    Leaderboard& board = *Leaderboard::instance;
    board.NewLeaderboard(Leaderboard::kTimeTrialStyle, scores, trackRecords().at(board.shownTrack()).name().text(),
                         formatsTimes);
}

}  // namespace

REGISTER(LeaderboardAssistant) {
    METHODS(OpenLeaderboardPage, OpenCurrentTimeTrialLeaderboard, SetupNewTheLeaderboard, DisplayTimeTrialLeaderboard,
            showCurrentTrack);
    METHODS_WITH_LIST(SetupNewTheLeaderboardPart2);
}

REGISTER(LeaderboardDisplayCustom) {
    METHODS(DisplayCustomLeaderboard);
}

REGISTER(LeaderboardSaveCustom) {
    METHODS(CustomSave);
}

void LeaderboardAssistant::OpenCurrentTimeTrialLeaderboard() {
    open(GameModeTimeTrial::instance->currentSelection);
}

void LeaderboardAssistant::open(int position) {
    if (!isGateOpen()) return;
    rememberWayBack(CanvasMainMenuManager::kLeaderboardSlot);
    // A specific position makes the direction irrelevant, hence the 0.
    SetupNewTheLeaderboardPart2(0, position);
    openPage(Leaderboard::instance->pageLeaderboard);
}

bool LeaderboardAssistant::showCurrentTrack() {
    SetupNewTheLeaderboardPart2(0, GameModeTimeTrial::instance->currentSelection);
    return true;
}

void LeaderboardAssistant::SetupNewTheLeaderboardPart2(int direction, int specificID) {
    Leaderboard& board = *Leaderboard::instance;
    const int position = specificID == kNoSpecificTrack ? board.currentSelectedLead + direction : specificID;
    // Browsing goes round: with 5 tracks, a step of 1 from position 4 leads to 0, and a step of -1
    // from 0 leads to 4.
    board.currentSelectedLead = wrapIndex(position, timeTrialRecord().order().count());
    // Raised after the position is stored, because a listener that calls shownTrack needs the new
    // one.
    board.listGrpScore.at(Leaderboard::kTimeTrialStyle).setupLeaderboard.raise();
}

void LeaderboardAssistant::DisplayTimeTrialLeaderboard() {
    const int track = Leaderboard::instance->shownTrack();
    std::vector<std::string> scores;
    // The lists are indexed by track, not by position in the time trial's order.
    for (const auto& entry : GameModeTimeTrial::instance->listLeaderboardByTrack.at(track).listLeadEntry) {
        // Each entry adds two texts, so the row template must have exactly two value cells, or
        // names and times would slip out of their columns.
        scores.insert(scores.end(), {entry.name, std::to_string(entry.time)});
    }
    showScores(scores, true);
}

void LeaderboardDisplayCustom::DisplayCustomLeaderboard() {
    showScores(
        Leaderboard::returnParseString("Player 1|01:01:354|Player 2|01:11:700|Player 3|01:21:315|Player 4|02:04:956"),
        false);
}

void LeaderboardSaveCustom::CustomSave() {
    const LeaderboardSaveName& entry = *LeaderboardSaveName::instance;
    logInfo("Custom save: {} {}", entry.sCurrentName, LeaderboardSaveName::FormatTimer(entry.timeScore));
}

}  // namespace QX::Generics
