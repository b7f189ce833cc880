/*
 * Opens the quit page and returns from it through the general come-back slot. That slot is shared
 * with other menu code, such as PageOutAssistant::CanvasInteractable, so it holds only the latest
 * page remembered.
 */
#include "menus/pause/Quit_IGAssistant.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Singleton.h"
#include "engine/platform/Device.h"
#include "menus/pages/Pages.h"

namespace QX::Generics {

REGISTER(Quit_IGAssistant) {
    FIELDS(pageQuitIG);
    METHODS(OpenQuitIGPage, CloseQuitIGPage);
}

REGISTER(QuitGamePageManager) {
    METHODS(QuitApplication);
}

void Quit_IGAssistant::checkData() const {
    checkPageNumber(*this, pageQuitIG);
}

void Quit_IGAssistant::onCreate() {
    keepFirst(instance, *this);
}

void Quit_IGAssistant::OpenQuitIGPage() {
    if (!isGateOpen()) return;
    // This must come before the page is opened; once the quit page is the current one, the slot
    // would point back to the quit page itself.
    rememberWayBack(CanvasMainMenuManager::kGeneralSlot);
    openPage(pageQuitIG);
}

void Quit_IGAssistant::CloseQuitIGPage() {
    returnByWayBack(CanvasMainMenuManager::kGeneralSlot);
}

void QuitGamePageManager::QuitApplication() {
    device().quit();
}

}  // namespace QX::Generics
