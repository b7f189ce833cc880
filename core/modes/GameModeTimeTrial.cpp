/*
 * Reads and writes the time trial unlocks and each track's leaderboard. The leaderboards have a
 * text of their own, in which boards follow the order of the track records and carry no track
 * name, so moving a track in the records would give it another's times. `readRows` and
 * `SaveLeaderboards` must agree on the layout: a row count, then a name and a time for each row.
 */
#include "core/modes/GameModeTimeTrial.h"

#include "core/idioms/Singleton.h"
#include "core/records/DataRef.h"
#include "core/save/Section.h"

namespace QX::Generics {

namespace {

using Rows = std::vector<GameModeTimeTrial::leadEntry>;

/// False unless every row that the text announces was there.
bool readRows(SectionReader& blob, Rows& rows) {
    const std::optional<int> count = blob.count();
    for (int i = 0; i < count.value_or(0); ++i) {
        const std::optional<std::string> name = blob.text();
        if (!name) break;
        // A row without a readable time is left out, which makes the final count differ.
        if (const std::optional<int> time = blob.number()) rows.push_back({*name, *time});
    }
    // A missing count equals no number, so this is false then too. A saved count of 0 is true, and
    // that board stays empty.
    return count == countOf(rows);
}

void fillWithDefaults(Rows& rows, const std::vector<TracksData::leaderboardEntry>& defaults) {
    const bool mixesTwoLists = !rows.empty();
    // The defaults continue where the saved rows stop: with 2 rows read and 5 defaults, the last 3
    // defaults are added.
    for (std::size_t i = rows.size(); i < defaults.size(); ++i) rows.push_back({defaults[i].name, defaults[i].time});
    // Only a mixed board is sorted, fastest first; a board made purely of defaults keeps the order
    // of the data. Among equal times, the stable sort leaves saved rows ahead.
    if (mixesTwoLists) std::ranges::stable_sort(rows, {}, &GameModeTimeTrial::leadEntry::time);
}

}  // namespace

REGISTER(GameModeTimeTrial) {
    FIELDS(currentSelection);
}

void GameModeTimeTrial::onCreate() {
    keepOnly(instance, *this);
}

bool GameModeTimeTrial::Init(const std::string& sData) {
    listTimeTrialTrackState = flagsOf(trackRecords(), &TracksData::trackParams::isUnlockedTimeTrial);
    SectionReader section(sData);
    section.flags(listTimeTrialTrackState);
    return section.wasSound();
}

bool GameModeTimeTrial::InitLeaderboards(const std::string& sData) {
    SectionReader blob(sData);
    listLeaderboardByTrack.clear();
    for (const TracksData::trackParams& track : trackRecords()) {
        Rows rows;
        // Sound leaderboards saved before this track was added end before it, and its board starts empty.
        const bool isNewTrack = !sData.empty() && blob.isAtEnd() && blob.wasSound();
        // The test for a new track has to come before `readRows`, which moves the reader on. A
        // failed read keeps the rows it did get and fills up the board.
        if (!isNewTrack && !readRows(blob, rows)) fillWithDefaults(rows, track.listLeadeboardEntries);
        listLeaderboardByTrack.push_back({std::move(rows)});
    }
    return blob.wasSound();
}

std::string GameModeTimeTrial::SaveLeaderboards() const {
    SectionWriter blob;
    for (const leaderboardByTrack& board : listLeaderboardByTrack) {
        blob.number(countOf(board.listLeadEntry));
        for (const leadEntry& row : board.listLeadEntry) blob.text(row.name).number(row.time);
    }
    return blob.finish();
}

int GameModeTimeTrial::selectedTrack() const {
    return timeTrialRecord().order().rowAt(currentSelection);
}

}  // namespace QX::Generics
