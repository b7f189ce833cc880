/*
 * Registers what a track row holds, and reads the row's name apart from its other fields.
 */
#include "core/records/TracksData.h"

#include "engine/ui/graphics/Picture.h"

namespace QX::Generics {

REGISTER(TracksData::leaderboardEntry) {
    FIELDS(name, time);
}

REGISTER(TracksData::trackParams) {
    FIELDS(sceneName, isUnlockedArcade, isUnlockedTimeTrial, aIDifficulty, trackSprite, fullScreenSprite,
           listLeadeboardEntries, listArcadeCoins, listTimeTrialCoins, listTexts);
}

REGISTER(TracksData) {
    FIELDS(listTrackParams);
}

void TracksData::trackParams::read(const Node& node, const ReadContext&) {
    const TextRef given = readRowWithText(typeid(*this), this, node, "name");
    // Neither number is a registered field, so both are filled from the reference that reading the
    // row returns.
    selectedListMultiLanguage = given.listID;
    NameIDMultiLanguage = given.EntryID;
}

}  // namespace QX::Generics
