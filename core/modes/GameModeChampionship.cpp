/*
 * Holds the championship unlocks and best ranks, and works out the race and standing of the one
 * under way. `currentSelection` passes through the record's order to give a championship, and
 * `currentTrackInTheList` then picks the race in it. Ranks count from 0, so a smaller one is
 * better.
 */
#include "core/modes/GameModeChampionship.h"

#include "core/idioms/Singleton.h"
#include "core/records/DataRef.h"
#include "core/save/Section.h"

namespace QX::Generics {

REGISTER(GameModeChampionship) {
    FIELDS(currentSelection, currentTrackInTheList, listScore);
}

void GameModeChampionship::onCreate() {
    keepOnly(instance, *this);
}

bool GameModeChampionship::Init(const std::string& sData) {
    const auto& championships = championshipRecord().listOfChampionship;
    listChampionshipState = flagsOf(championships, &ChampionshipModeData::_Championship::Unlock);
    // Every championship starts as never finished, so the list has its full length before the
    // section is read into it.
    listChampionshipPosition.assign(championships.size(), kNeverFinished);
    SectionReader section(sData);
    const int unlocks = section.counted(listChampionshipState);
    const int positions = section.counted(listChampionshipPosition);
    // Both lists are of the same championships.
    section.require(unlocks == positions);
    return section.wasSound();
}

int GameModeChampionship::selectedIndex() const {
    return championshipRecord().order().rowAt(currentSelection);
}

const ChampionshipModeData::_Championship& GameModeChampionship::selected() const {
    return championshipRecord().listOfChampionship.at(selectedIndex());
}

const ChampionshipModeData::TrackParams& GameModeChampionship::currentRace() const {
    // Throws if `currentTrackInTheList` has moved past the last race.
    return selected().listTrackParams.at(currentTrackInTheList);
}

int GameModeChampionship::playersRank() const {
    const int players = std::min(menuSelection().HowManyPlayer, countOf(listScore));
    int best = 0;
    for (int player = 0; player < players; ++player) best = std::max(best, listScore[player]);
    // Only higher totals count, which settles ties for the player. With one player and scores {10,
    // 15, 10, 8}, best is 10 and one total beats it, so the rank is 1, second place.
    return static_cast<int>(std::ranges::count_if(listScore, [best](int total) { return total > best; }));
}

void GameModeChampionship::keepBestRank() {
    int& best = listChampionshipPosition.at(selectedIndex());
    // `kNeverFinished` needs its own test: it is -1, and no rank is below that. The selection and
    // `listScore` must still be those of the championship just finished.
    if (best == kNeverFinished || playersRank() < best) best = playersRank();
}

}  // namespace QX::Generics
