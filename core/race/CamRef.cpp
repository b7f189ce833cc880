/*
 * Registers the race cameras for scene data and publishes them through `instance`; initCamerasList
 * only sets b_InitDone and succeeds at once.
 */
#include "core/race/CamRef.h"

#include "core/idioms/Singleton.h"
#include "engine/render/Camera.h"
#include "race/views/QX_PostProcess.h"

namespace QX::Generics {

REGISTER(CamRef) {
    FIELDS(listCameras, listPostFxVolumeProfile);
    METHODS(initCamerasList);
}

bool CamRef::initCamerasList() {
    b_InitDone = true;
    return true;
}

void CamRef::onCreate() {
    keepFirst(instance, *this);
}

}  // namespace QX::Generics
