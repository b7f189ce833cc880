/*
 * Listens for the back button of every player and sends the page on screen back, whoever pressed
 * it.
 */
#include "menus/buttons/BackButtonManager.h"

#include "core/idioms/Singleton.h"
#include "menus/pages/PageOut.h"
#include "menus/pages/Pages.h"
#include "menus/remap/InputRemapper.h"

namespace QX::Generics {

REGISTER(BackButtonManager) {
    FIELDS(backButtonID);
    METHODS(CheckBackButtonPlayerOne, CheckBackButtonOtherPlayers, returnIfSpecialConditionAvailable,
            CheckIfMonetizationDisplayedOnScreen);
}

void BackButtonManager::onCreate() {
    keepOnly(instance, *this);
}

void BackButtonManager::onFirstRun() {
    InfoInputs::instance->subscribeToPresses(backButtonID, *this, [this](int player) {
        player == 0 ? CheckBackButtonPlayerOne() : CheckBackButtonOtherPlayers();
    });
}

void BackButtonManager::leavePageOnScreen() {
    // While the remapper is capturing, a press of the back key is input for it and must not leave
    // the page as well.
    if (canSwitchPage() && !InputRemapper::isCapturing()) pageHolder(currentPage()).get<PageOut>()->goBack();
}

}  // namespace QX::Generics
