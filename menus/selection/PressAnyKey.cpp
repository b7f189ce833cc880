/*
 * Waits each frame for a first key press, raises loadNextTrack once, and can load the scene of the
 * selected track.
 */
#include "menus/selection/PressAnyKey.h"

#include "core/idioms/Gate.h"
#include "core/modes/GameModeGlobal.h"
#include "core/startup/LoadScene.h"
#include "engine/input/Input.h"

namespace QX::Generics {

REGISTER(PressAnyKey) {
    FIELDS(loadNextTrack);
    METHODS(LoadSceneUsingCurrentSelectedTrackName);
}

void PressAnyKey::onUpdate() {
    // A key pressed during a page's custom part is ignored, not remembered.
    if (bOnce || !input().anyKeyDown() || isInPageCustomPart()) return;
    bOnce = true;
    loadNextTrack.raise();
}

void PressAnyKey::LoadSceneUsingCurrentSelectedTrackName() {
    LoadScene::instance->loadNamed(GameModeGlobal::instance->currentSelectedTrack);
}

}  // namespace QX::Generics
