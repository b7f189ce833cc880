/*
 * Holds small steps for a pre-load list, which polls each until it answers true. Those that only
 * set something answer true at once, while the music change runs as a routine until the fade is
 * over.
 */
#include "core/startup/LoadSceneAssistant.h"

#include "core/audio/MusicManager.h"
#include "core/idioms/Sounds.h"
#include "menus/buttons/QX_EventSystem.h"
#include "menus/loading/CanvasLoadingManager.h"

namespace QX::Generics {

REGISTER(LoadSceneAssistant) {
    METHODS(A_S100_HideMouse, A_S101_ShowLoadingScreen, A_S102_CheckIfLoadingScreenIsDisplayed, PlayLoadingPageMusic,
            restoreTimeScale);
}

bool LoadSceneAssistant::A_S100_HideMouse() {
    MouseManager::instance->CusrorVisibility(false);
    return true;
}

bool LoadSceneAssistant::A_S101_ShowLoadingScreen() {
    // This does not wait for the screen to appear. A_S102 does, so it belongs after this step in a
    // list.
    startRoutine(CanvasLoadingManager::instance->DisplayCanvasLoading());
    return true;
}

bool LoadSceneAssistant::A_S102_CheckIfLoadingScreenIsDisplayed() const {
    return CanvasLoadingManager::instance->b_CanvasLoadingIsDisplayed;
}

bool LoadSceneAssistant::restoreTimeScale() {
    setTimeScale(1);
    return true;
}

Routine LoadSceneAssistant::changeMusic(int id) {
    playMusic(id);
    co_await until([] { return !MusicManager::instance->b_IsFading; });
}

}  // namespace QX::Generics
