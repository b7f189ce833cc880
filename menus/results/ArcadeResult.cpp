/*
 * Titles the arcade result page with the selected track's name and lets the base table list
 * finishers, but only when arcade is the game mode chosen in the menu.
 */
#include "menus/results/ArcadeResult.h"

#include "core/idioms/Singleton.h"
#include "core/modes/GameModeArcade.h"
#include "core/records/DataRef.h"

namespace QX::Generics {

REGISTER(ArcadeResult) {
    BASE(ResultTable);
    METHODS(BInitArcadeResultMenu);
}

REGISTER(Congratulation) {
    FIELDS(playerID, CongratulationEvents);
    METHODS(CongratulationSeq);
}

void ArcadeResult::onCreate() {
    keepFirst(instance, *this);
}

void ArcadeResult::onFirstRun() {
    listFinishersIn(GameMode::kArcade);
}

bool ArcadeResult::BInitArcadeResultMenu() {
    showTitle(trackRecords().at(GameModeArcade::instance->selectedTrack()).name());
    return true;
}

}  // namespace QX::Generics
