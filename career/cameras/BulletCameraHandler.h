#pragma once

#include "core/Game.h"

namespace kits {
class VirtualCamera;
}

/// Rides with the missile that is fired at the last enemy, and goes back to the aircraft if it misses.
class BulletCameraHandler : public Component {
public:
    static inline Ref<BulletCameraHandler> Instance;
    /// The missile.
    static inline Ref<SceneObject> target;

    Ref<VirtualCamera> bulletFollowCamera;
    Ref<VirtualCamera> gameplayFollowCamera;

    void EnableBulletShotCamera();
    void UpdateTarget();
    void EnableBulletCam(bool status);
    void MissileMissed() { EnableBulletCam(false); }

protected:
    void onCreate() override;
};
