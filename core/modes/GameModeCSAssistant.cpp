/*
 * Prepares the championship's next race and shows it on the page. The race comes from
 * `GameModeChampionship`, so its selection and `currentTrackInTheList` must already be set when
 * `InitNextTrackPage` runs. That method stores the scene and difficulty for the race, then has
 * `InitTexts` rebuild the list of tracks.
 */
#include "core/modes/GameModeCSAssistant.h"

#include "core/modes/GameModeChampionship.h"
#include "core/modes/GameModeGlobal.h"
#include "core/records/DataRef.h"
#include "core/text/CurrentText.h"
#include "engine/ui/graphics/Image.h"

namespace QX::Generics {

REGISTER(GameModeCSAssistant) {
    FIELDS(trackFullSprite, grpTxt, prefabTrackTxt, txtChampionshipName);
    METHODS(InitNextTrackPage, InitTexts);
}

bool GameModeCSAssistant::InitNextTrackPage() {
    // Other modes have nothing to prepare, and true lets the caller move on.
    if (menuSelection().currentGameMode != GameMode::kChampionship) return true;
    const ChampionshipModeData::TrackParams& race = GameModeChampionship::instance->currentRace();
    const TracksData::trackParams& track = trackRecords().at(race.TrackID);
    GameModeGlobal::instance->currentSelectedTrack = track.sceneName;
    menuSelection().currentDifficulty = race.AI_Difficulty;
    if (trackFullSprite) trackFullSprite->setPicture(track.fullScreenSprite);
    InitTexts(GameModeChampionship::instance->selectedIndex());
    return true;
}

// `currentChamp` is an index into the championship list, not a carousel position.
void GameModeCSAssistant::InitTexts(int currentChamp) {
    const auto& championship = championshipRecord().listOfChampionship.at(currentChamp);
    if (txtChampionshipName) txtChampionshipName->showText(championship.listTexts.at(0));
    if (!grpTxt) return;
    // The old rows go first, or a second visit to the page would list the tracks twice.
    for (SceneObject* row : grpTxt->children()) row->destroy();
    for (int i = 0; i < countOf(championship.listTrackParams); ++i) {
        addTrackRow(trackRecords().at(championship.listTrackParams[i].TrackID).name(),
                    i == GameModeChampionship::instance->currentTrackInTheList);
    }
}

void GameModeCSAssistant::addTrackRow(TextRef name, bool isNext) {
    // Children are found by position, so the template must keep its order: the marker first, the
    // name second. With `currentTrackInTheList` at 1, only the second row's marker is on.
    const SceneObject& row = instantiate(prefabTrackTxt, {.parent = grpTxt}).child(0);
    row.child(0).get<Image>()->setEnabled(isNext);
    row.child(1).get<CurrentText>()->showText(name);
}

}  // namespace QX::Generics
