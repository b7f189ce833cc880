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
    for (int player = 0; player < InfoInputs::instance->playerCount(); ++player) {
        const auto handler = player == 0 ? &BackButtonManager::CheckBackButtonPlayerOne
                                         : &BackButtonManager::CheckBackButtonOtherPlayers;
        InfoInputs::instance->button(player, backButtonID).OnGetKeyDownReceived.subscribe(*this, handler);
    }
}

void BackButtonManager::CheckBackButtonPlayerOne() {
    if (canSwitchPage() && !InputRemapper::isCapturing()) pageHolder(currentPage()).get<PageOut>()->goBack();
}

}  // namespace QX::Generics
