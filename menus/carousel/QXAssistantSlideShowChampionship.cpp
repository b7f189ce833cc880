/*
 * Supplies a carousel with championships and puts the player's best rank on the medals of its
 * squares. Positions are translated by the championship order into rows, and the same row finds
 * the championship, its unlocked state and its rank, so those lists must stay in step.
 */
#include "menus/carousel/QXAssistantSlideShowChampionship.h"

#include "core/modes/GameModeChampionship.h"
#include "core/records/DataRef.h"
#include "menus/carousel/SlideShow.h"
#include "menus/carousel/SquareParts.h"

namespace QX::Generics {

REGISTER(QXAssistantSlideShowChampionship) {
    BASE(SlideShowSource);
    METHODS(GetBestRanking, ReturnListChampionshipStateID);
}

bool QXAssistantSlideShowChampionship::GetBestRanking() {
    const std::vector<int>& ranks = GameModeChampionship::instance->listChampionshipPosition;
    for (const int j : filledSquares()) {
        // The search takes in the whole square with `Search::All`, and a square without a medal is
        // passed over.
        const Ref<SlideShowMedal> medal = slideShow->listSquare[j]->getInChildren<SlideShowMedal>(Search::All);
        // The square's number becomes a position, then a row, and the row picks the rank.
        if (medal) medal->showRank(ranks.at(ReturnListChampionshipStateID(ReturnDiff(j))));
    }
    return true;
}

const ChampionshipModeData::_Championship& QXAssistantSlideShowChampionship::ReturnChampionshipGlobalParams(
    int diff) const {
    return championshipRecord().listOfChampionship.at(ReturnListChampionshipStateID(diff));
}

Selection QXAssistantSlideShowChampionship::order() const {
    return championshipRecord().order();
}

int* QXAssistantSlideShowChampionship::storedSelection() const {
    // Never null, unlike the track source, as no mode is checked here.
    return &GameModeChampionship::instance->currentSelection;
}

SlideShowSource::Entry QXAssistantSlideShowChampionship::entryAt(int position) const {
    const auto& championship = ReturnChampionshipGlobalParams(position);
    // Texts 0 and 1 are both required, since `at` throws when one is absent.
    return {championship.championshipIcon, championship.listTexts.at(0), championship.listTexts.at(1),
            GameModeChampionship::instance->listChampionshipState.at(ReturnListChampionshipStateID(position))};
}

}  // namespace QX::Generics
