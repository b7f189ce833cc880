/*
 * Decides which input axes move the selection, by writing their names into the engine's event
 * system. One component claims that service when created and gives it back when destroyed; another
 * switches the cursor.
 */
#include "menus/buttons/QX_EventSystem.h"

#include "core/idioms/Singleton.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"

namespace QX::Generics {

REGISTER(QX_EventSystem) {}

REGISTER(MouseManager) {
    METHODS(CusrorVisibility);
}

void QX_EventSystem::onCreate() {
    // A surplus copy stops here with `eventSystem` unset, so its `onDestroy` leaves the service to
    // the one that was kept.
    if (!keepOnly(instance, *this)) return;
    eventSystem = standaloneInputModule = engine::eventSystem();
    navigateByPlayerOne();
}

// The service outlives the scene, which may end in the middle of a capture.
void QX_EventSystem::onDestroy() {
    if (!eventSystem) return;
    // Empty names take this scene's axes off the service, and navigation events are switched on
    // again.
    navigateBy({}, {});
    eventSystem->sendNavigationEvents = true;
}

void QX_EventSystem::navigateByPlayerOne() {
    navigateBy("QXHorizontal", "QXVertical");
}

void QX_EventSystem::navigateByAllPlayers() {
    navigateBy("QXHorizontalRemap", "QXVerticalRemap");
}

void QX_EventSystem::navigateBy(std::string horizontal, std::string vertical) {
    standaloneInputModule->horizontalAxis = std::move(horizontal);
    standaloneInputModule->verticalAxis = std::move(vertical);
}

void MouseManager::onCreate() {
    keepOnly(instance, *this);
}

void MouseManager::CusrorVisibility(bool state) {
    input().setCursorVisible(state);
}

}  // namespace QX::Generics
