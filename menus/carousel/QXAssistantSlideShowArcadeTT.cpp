/*
 * Supplies a carousel with tracks from the record of the chosen mode. A carousel position is not a
 * track number: the mode's order translates it into a row, and the row leads to the track and to
 * its unlocked state. The chosen position lives in the mode's own object, so arcade and time trial
 * each remember theirs.
 */
#include "menus/carousel/QXAssistantSlideShowArcadeTT.h"

#include "core/modes/GameModeArcade.h"
#include "core/modes/GameModeGlobal.h"
#include "core/modes/GameModeTimeTrial.h"
#include "core/records/DataRef.h"

namespace QX::Generics {

namespace {

bool isArcade() {
    return menuSelection().currentGameMode == GameMode::kArcade;
}

}  // namespace

REGISTER(QXAssistantSlideShowArcadeTT) {
    BASE(SlideShowSource);
    METHODS(InitScenName, ReturnStateArcadeID, ReturnStateTimeTrialID);
}

int QXAssistantSlideShowArcadeTT::GetHowManyEntries() const {
    // `order()` falls back to time trial for every mode but arcade, so other modes are stopped
    // here and offer no entries.
    return storedSelection() ? order().count() : 0;
}

void QXAssistantSlideShowArcadeTT::SetCurrentSelection() {
    if (!storedSelection()) return;
    SlideShowSource::SetCurrentSelection();
    // Read after the base has run, so that the scene name follows the selection it leaves stored.
    GameModeGlobal::instance->currentSelectedTrack = ReturnTrackParams(*storedSelection()).sceneName;
}

const TracksData::trackParams& QXAssistantSlideShowArcadeTT::ReturnTrackParams(int diff) const {
    return trackRecords().at(order().rowAt(diff));
}

int QXAssistantSlideShowArcadeTT::ReturnStateArcadeID(int diff) const {
    // This and the next method ask their own mode's order, whichever mode is chosen.
    return arcadeRecord().order().rowAt(diff);
}

int QXAssistantSlideShowArcadeTT::ReturnStateTimeTrialID(int diff) const {
    return timeTrialRecord().order().rowAt(diff);
}

Selection QXAssistantSlideShowArcadeTT::order() const {
    return isArcade() ? arcadeRecord().order() : timeTrialRecord().order();
}

int* QXAssistantSlideShowArcadeTT::storedSelection() const {
    if (isArcade()) return &GameModeArcade::instance->currentSelection;
    const bool isTimeTrial = menuSelection().currentGameMode == GameMode::kTimeTrial;
    // Null means that the chosen mode has no track carousel; callers must test for it.
    return isTimeTrial ? &GameModeTimeTrial::instance->currentSelection : nullptr;
}

SlideShowSource::Entry QXAssistantSlideShowArcadeTT::entryAt(int position) const {
    const TracksData::trackParams& track = ReturnTrackParams(position);
    const std::vector<bool>& unlocks = isArcade() ? GameModeArcade::instance->listArcadeTrackState
                                                  : GameModeTimeTrial::instance->listTimeTrialTrackState;
    // The unlocks are listed by row. If position 0 shows row 2, entry 2 decides whether it is
    // open. Each track needs at least two texts.
    return {track.trackSprite, track.name(), track.listTexts.at(1), unlocks.at(order().rowAt(position))};
}

}  // namespace QX::Generics
