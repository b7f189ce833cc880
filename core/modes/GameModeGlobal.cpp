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
    if (keepOnly(instance, *this) && currentSelectedTrack.empty()) currentSelectedTrack = scenes().activeName();
}

void GameModeGlobal::Init(const std::string& /*sData*/) {
    if (vehicleNames.empty()) GenerateNameList();
}

void GameModeGlobal::GenerateNameList() {
    std::vector<int> pilots(vehicleRecords().aiNamesList.size());
    std::iota(pilots.begin(), pilots.end(), 0);
    if (vehicleRecords().aiNameRandom) rng().shuffle(pilots);

    vehicleNames.clear();
    for (int player = 1; player <= menuSelection().HowManyPlayer; ++player) vehicleNames.push_back(-player);
    vehicleNames.insert(vehicleNames.end(), pilots.begin(), pilots.end());
}

}  // namespace QX::Generics
