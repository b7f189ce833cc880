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
    /// Where the camera is from the missile: in flight, and once that has hit.
    Vec3 rideOffset{2, 2.5F, -13};
    Vec3 impactOffset{60, 45, -170};

    void EnableBulletShotCamera();
    void UpdateTarget();
    void EnableBulletCam(bool status);
    void MissileMissed() { EnableBulletCam(false); }
    /// Backs out of the fireball, so that all of it is seen.
    void standBack();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};
