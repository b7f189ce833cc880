/*
 * Sets up the arcade unlocks from the track records and the save, and translates the carousel
 * position into a track.
 */
#include "core/modes/GameModeArcade.h"

#include "core/idioms/Singleton.h"
#include "core/records/DataRef.h"
#include "core/save/Section.h"

namespace QX::Generics {

REGISTER(GameModeArcade) {
    FIELDS(currentSelection);
}

void GameModeArcade::onCreate() {
    keepOnly(instance, *this);
}

bool GameModeArcade::Init(const std::string& sData) {
    // The records come first: they give the list its starting flags before the section is read
    // into it.
    listArcadeTrackState = flagsOf(trackRecords(), &TracksData::trackParams::isUnlockedArcade);
    SectionReader section(sData);
    section.flags(listArcadeTrackState);
    return section.wasSound();
}

int GameModeArcade::selectedTrack() const {
    // With a custom order of {4, 0, 2}, position 0 is track 4.
    return arcadeRecord().order().rowAt(currentSelection);
}

}  // namespace QX::Generics
