/*
 * Holds the coin balance and keeps the labels in the menus in step with it. Loading and earning
 * both go through UpdateCoins, which changes the number first and then rewrites the labels.
 */
#include "menus/coins/InfoCoins.h"

#include "career/props/Markers.h"
#include "core/idioms/Balance.h"
#include "core/idioms/Idioms.h"
#include "core/save/Section.h"
#include "core/text/CurrentText.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

REGISTER(InfoCoins) {
    FIELDS(currentPlayerCoins);
    METHODS(UpdateCoins, CheckIfTHePlayerCanBuyTheItem);
    MARK_ARGUMENTS(kPageNumber, CheckIfTHePlayerCanBuyTheItem);
}

void InfoCoins::onCreate() {
    keepOnly(instance, *this);
}

bool InfoCoins::InitCoins(const std::string& sData) {
    SectionReader section(sData);
    // A record without a readable number leaves the balance as it stands.
    currentPlayerCoins = section.number().value_or(currentPlayerCoins);
    UpdateCoins(0);
    return section.wasSound();
}

void InfoCoins::UpdateCoins(int addCoins) {
    currentPlayerCoins = credited(currentPlayerCoins, addCoins);
    // Outside the menus there are no labels to write, but the balance has already changed.
    if (!CanvasMainMenuManager::instance) return;
    for (const Ref<btnCoin>& label : pageMachine().objCanvasMainMenuManager->getAllInChildren<btnCoin>(Search::All)) {
        // Each label needs its text on the second child of its first child.
        label->object().child(0).child(1).get<CurrentText>()->showString(coinText(currentPlayerCoins));
    }
}

void InfoCoins::CheckIfTHePlayerCanBuyTheItem(int PageNumber) {
    if (isGateOpen()) openPage(PageNumber);
}

}  // namespace QX::Generics
