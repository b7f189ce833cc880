/*
 * Registers the fields that data may set for the arcade, time trial and championship modes, and
 * builds the order in which tracks are offered.
 */
#include "core/records/ModeData.h"

#include "core/records/DataRef.h"
#include "engine/ui/graphics/Picture.h"

namespace QX::Generics {

REGISTER(TrackModeData) {
    FIELDS(bDisplayTrackUsingTrackListOrder, customTrackList, winCoinsAfterRace);
}

REGISTER(ArcadeModeData) {
    BASE(TrackModeData);
    FIELDS(howManyVehicleByRace);
}

REGISTER(TimeTrialModeData) {
    // Adds no field of its own, so a time trial record takes just those of its base.
    BASE(TrackModeData);
}

REGISTER(ChampionshipModeData::TrackParams) {
    FIELDS(TrackID, AI_Difficulty, howManyVehicleByRace, UnlockTrackOnArcadeMode, UnlockTrackOnTimeTrialMode,
           winCoinsTrack);
}

REGISTER(ChampionshipModeData::_Championship) {
    FIELDS(listTexts, listTrackParams, championshipIcon, Unlock, bUnlockANewChampionship, whichChampionshipToUnlock,
           whichPlayerPosToUnlock, winCoinsChampionship, listChampionshipCoins);
}

REGISTER(ChampionshipModeData) {
    FIELDS(pointsWinDependingFinalPosition, listOfChampionship, bDisplayChampionshipUsingListOrder,
           customChampionshipList);
}

Selection TrackModeData::order() const {
    // The last value counts the track records themselves, not `customTrackList`, which may be
    // shorter or empty.
    return {bDisplayTrackUsingTrackListOrder, customTrackList, countOf(trackRecords())};
}

}  // namespace QX::Generics
