#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
}

namespace QX::Generics {

class QX_PostProcess;

/// The cameras of a race scene, by human player.
class CamRef : public Component {
public:
    static inline Ref<CamRef> instance;

    std::vector<Ref<Camera>> listCameras;
    std::vector<Ref<QX_PostProcess>> listPostFxVolumeProfile;
    bool b_InitDone = false;

    bool initCamerasList();

protected:
    void onCreate() override;
};

}  // namespace QX::Generics
