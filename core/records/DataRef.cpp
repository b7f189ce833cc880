/*
 * Publishes the shared records and the menu choice, and checks that indexes stored in one record
 * point at rows that exist in another. A bad index throws DataError during the check instead of
 * failing later in a race. Records that are not set are skipped.
 */
#include "core/records/DataRef.h"

#include "core/idioms/Singleton.h"

namespace QX::Generics {

namespace {

template <class List>
void requireRow(const List& rows, int index, std::string_view kind) {
    // With 5 tracks, index 7 gives "the records name track 7, which is not there".
    if (!hasIndex(rows, index)) throw DataError(fmt::format("the records name {} {}, which is not there", kind, index));
}

template <class List>
void requireRows(const List& rows, const std::vector<int>& indexes, std::string_view kind) {
    for (const int index : indexes) requireRow(rows, index, kind);
}

}  // namespace

REGISTER(PlayerMainMenuSelection) {
    FIELDS(HowManyPlayer, currentGameMode, howManyVehicleInSelectedGameMode, currentDifficulty);
}

REGISTER(DataRef) {
    FIELDS(mainMenuBuildInSceneID, vehicleGlobalData, difficultyManagerData, tracksData, arcadeModeData,
           championshipModeData, timeTrialModeData);
}

REGISTER(InfoRememberMainMenuSelection) {
    FIELDS(playerMainMenuSelection);
}

void DataRef::checkData() const {
    if (vehicleGlobalData) requireRows(vehicleGlobalData->carParametersList, vehicleGlobalData->customList, "vehicle");
    // The remaining checks look up tracks and difficulties, so they need both records. The vehicle
    // check above does not.
    if (!tracksData || !difficultyManagerData) return;
    const auto& tracks = tracksData->listTrackParams;
    for (const auto& track : tracks) {
        requireRow(difficultyManagerData->difficultyParamsList, track.aIDifficulty, "difficulty");
    }
    if (arcadeModeData) requireRows(tracks, arcadeModeData->customTrackList, "track");
    if (timeTrialModeData) requireRows(tracks, timeTrialModeData->customTrackList, "track");
    // Comes after the guard because checkChampionships dereferences the track and difficulty
    // records unchecked.
    if (championshipModeData) checkChampionships();
}

void DataRef::checkChampionships() const {
    const auto& championships = championshipModeData->listOfChampionship;
    requireRows(championships, championshipModeData->customChampionshipList, "championship");
    for (const auto& championship : championships) {
        // Every championship must name an existing one to unlock, even the last; no value stands
        // for none, and -1 would throw.
        requireRow(championships, championship.whichChampionshipToUnlock, "championship");
        for (const auto& race : championship.listTrackParams) {
            requireRow(tracksData->listTrackParams, race.TrackID, "track");
            requireRow(difficultyManagerData->difficultyParamsList, race.AI_Difficulty, "difficulty");
        }
    }
}

void DataRef::onCreate() {
    keepOnly(instance, *this);
}

void InfoRememberMainMenuSelection::onCreate() {
    keepOnly(instance, *this);
}

}  // namespace QX::Generics
