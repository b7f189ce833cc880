/*
 * Builds the roster of names for a race and looks names up in it. Players and computer pilots
 * share one list of numbers: negative ones point into the players' names, the others into the
 * pilots' names. `GenerateNameList` writes that coding and `racerName` undoes it, so the two must
 * change together.
 */
#include "core/modes/GameModeGlobal.h"

#include <numeric>

#include "core/idioms/Singleton.h"
#include "core/records/DataRef.h"
#include "engine/scene/Scenes.h"

namespace QX::Generics {

REGISTER(GameModeGlobal) {
    FIELDS(vehicleIDList, currentSelectedTrack, lastSelectedMenuPage, vehicleNames);
    METHODS(GenerateNameList);
}

void GameModeGlobal::onCreate() {
    // A track name that is already set stays; otherwise the running scene counts as the selected
    // track.
    if (keepOnly(instance, *this) && currentSelectedTrack.empty()) currentSelectedTrack = scenes().activeName();
}

void GameModeGlobal::Init(const std::string& /*sData*/) {
    // An existing roster is kept, so a change in the number of players needs its own call to
    // `GenerateNameList`.
    if (vehicleNames.empty()) GenerateNameList();
}

void GameModeGlobal::GenerateNameList() {
    std::vector<int> pilots(vehicleRecords().aiNamesList.size());
    std::iota(pilots.begin(), pilots.end(), 0);
    if (vehicleRecords().aiNameRandom) rng().shuffle(pilots);

    vehicleNames.clear();
    // Counting starts at 1 because row 0 has no negative. Two players and three unshuffled pilots
    // give {-1, -2, 0, 1, 2}.
    for (int player = 1; player <= menuSelection().HowManyPlayer; ++player) vehicleNames.push_back(-player);
    vehicleNames.insert(vehicleNames.end(), pilots.begin(), pilots.end());
}

TextRef racerName(int rosterIndex) {
    static constexpr TextRef kUnnamedPilot{0, 149};
    const std::vector<int>& names = GameModeGlobal::instance->vehicleNames;
    if (!hasIndex(names, rosterIndex)) return kUnnamedPilot;
    const bool isPlayer = names[rosterIndex] < 0;
    const auto& list = isPlayer ? vehicleRecords().playerNamesList : vehicleRecords().aiNamesList;
    // -2 becomes row 1 of the players' names; 2 stays row 2 of the pilots' names.
    const int row = isPlayer ? -names[rosterIndex] - 1 : names[rosterIndex];
    return hasIndex(list, row) ? list[row] : kUnnamedPilot;
}

}  // namespace QX::Generics
