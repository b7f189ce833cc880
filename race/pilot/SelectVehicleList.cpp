/*
 * Fills the global roster for the chosen game mode. The mode's entry point settles the field size,
 * then `drawUpRoster` writes the players' picks and appends random aircraft until the field is
 * full. The arcade and championship methods each check the current mode and do nothing in another.
 */
#include "race/pilot/SelectVehicleList.h"

#include <numeric>

#include "core/modes/GameModeChampionship.h"
#include "core/modes/GameModeGlobal.h"
#include "core/modes/InfoVehicle.h"
#include "core/records/DataRef.h"

namespace QX::Generics {

namespace {

std::vector<int> playersPicks() {
    std::vector<int> picks = InfoVehicle::instance->listSelectedVehicles;
    // Cuts the list to the players taking part, or pads it with id 0 when there are fewer picks
    // than players.
    picks.resize(menuSelection().HowManyPlayer);
    return picks;
}

/// The aircraft that no player picked; all of them when the players left none.
std::vector<int> candidates() {
    std::vector<int> all(vehicleRecords().carParametersList.size());
    std::iota(all.begin(), all.end(), 0);
    std::vector<int> left = all;
    for (const int pick : playersPicks()) std::erase(left, pick);
    return left.empty() ? all : left;
}

void drawUpRoster(int fieldSize) {
    std::vector<int>& roster = GameModeGlobal::instance->vehicleIDList;
    roster = playersPicks();
    for (const int id : SelectVehicleList::listVehicleAI(fieldSize)) roster.push_back(id);
}

}  // namespace

REGISTER(SelectVehicleList) {
    METHODS(SelectVehicleArcadeTimeTrial, SelectVehicleChampionship, ClearChampionshipPoints);
}

void SelectVehicleList::SelectVehicleArcadeTimeTrial() {
    const int mode = menuSelection().currentGameMode;
    // A field of 0 asks for no computer pilots, so the roster holds the players alone.
    if (mode == GameMode::kTimeTrial) drawUpRoster(0);
    if (mode == GameMode::kArcade) drawUpRoster(arcadeRecord().howManyVehicleByRace);
}

void SelectVehicleList::SelectVehicleChampionship() {
    if (menuSelection().currentGameMode != GameMode::kChampionship) return;
    // One roster serves the whole championship, so it must be long enough for the race with the
    // most vehicles.
    int largestField = 0;
    for (const auto& race : GameModeChampionship::instance->selected().listTrackParams) {
        largestField = std::max(largestField, race.howManyVehicleByRace);
    }
    drawUpRoster(largestField);
}

void SelectVehicleList::ClearChampionshipPoints() {
    GameModeChampionship::instance->listScore.clear();
    // A championship that was given up leaves its place behind.
    GameModeChampionship::instance->currentTrackInTheList = 0;
}

std::vector<int> SelectVehicleList::listVehicleAI(int howManyVehicle) {
    const int needed = std::max(howManyVehicle - menuSelection().HowManyPlayer, 0);
    std::vector<int> pass = candidates();
    std::vector<int> drawn;
    // A field of 8 with 1 player needs 7: from 4 candidates the first pass gives 4 and the second
    // 3. Without the check for an empty `pass`, a game with no vehicle records would loop forever.
    while (countOf(drawn) < needed && !pass.empty()) {
        rng().shuffle(pass);
        drawn.insert(drawn.end(), pass.begin(), pass.begin() + std::min(countOf(pass), needed - countOf(drawn)));
    }
    return drawn;
}

}  // namespace QX::Generics
