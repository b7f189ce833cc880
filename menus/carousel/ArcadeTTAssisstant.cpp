/*
 * Shows either the leaderboard button or the difficulty choice, and steps through the
 * difficulties.
 */
#include "menus/carousel/ArcadeTTAssisstant.h"

#include "core/modes/GameModeGlobal.h"
#include "core/records/DataRef.h"
#include "core/text/CurrentText.h"

namespace QX::Generics {

REGISTER(ArcadeTTAssisstant) {
    FIELDS(objLeaderboardButton, objDifficulty, txtDifficulty);
    METHODS(InitDependingMode, SelectDifficulty, BCreateNameList);
}

bool ArcadeTTAssisstant::InitDependingMode() {
    const bool isAlone = menuSelection().isSolo() && menuSelection().currentGameMode == GameMode::kTimeTrial;
    show(objLeaderboardButton, isAlone);
    show(objDifficulty, !isAlone);
    // A step of 0 keeps the stored difficulty and only writes its name into the label.
    if (!isAlone) SelectDifficulty(0);
    return true;
}

void ArcadeTTAssisstant::SelectDifficulty(int dir) {
    int& difficulty = menuSelection().currentDifficulty;
    // This writes through the reference into the menu's selection. With three records, a step of
    // +1 from 2 gives 0, and -1 from 0 gives 2.
    difficulty = wrapIndex(difficulty + dir, countOf(difficultyRecords()));
    txtDifficulty->showText(difficultyRecords().at(difficulty).name());
}

bool ArcadeTTAssisstant::BCreateNameList() {
    GameModeGlobal::instance->GenerateNameList();
    return true;
}

}  // namespace QX::Generics
