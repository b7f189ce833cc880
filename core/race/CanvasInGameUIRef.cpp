/*
 * Registers each player's interface pieces for scene data, publishes the component through
 * `instance`, and checks the texts that the race overwrites.
 */
#include "core/race/CanvasInGameUIRef.h"

#include "core/idioms/Singleton.h"
#include "core/text/CurrentText.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Widget.h"

namespace QX::Generics {

REGISTER(CanvasInGameUIRef::PlayerUIElements) {
    FIELDS(cam, listRectTransform, listTexts, listImage);
}

REGISTER(CanvasInGameUIRef) {
    FIELDS(listPlayerUIElements);
}

// Only listTexts is checked here; the camera, the widgets and the images of a player are not.
void CanvasInGameUIRef::checkData() const {
    // The race writes its lap, place and time there.
    for (const PlayerUIElements& player : listPlayerUIElements) checkWrittenByCode(player.listTexts);
}

void CanvasInGameUIRef::onCreate() {
    keepFirst(instance, *this);
}

}  // namespace QX::Generics
