/*
 * Overwrites the camera's culling mask once, on the first run, so later edits to the list have no
 * effect.
 */
#include "vehicles/camera/CamInitParams.h"

#include "engine/render/Camera.h"

namespace QX::Generics {

REGISTER(CamInitParams) {
    FIELDS(cullingMaskList);
}

void CamInitParams::onFirstRun() {
    if (!cullingMaskList.empty()) object().get<Camera>()->cullingMask = maskOf(cullingMaskList);
}

}  // namespace QX::Generics
