#pragma once

#include "core/Game.h"

/// A turntable. The player can drag it round, and it goes on turning towards the side where it was let go.
class CameraRotation : public Component {
public:
    Ref<SceneObject> target;
    bool rotateVehicleByDrag = true;
    float rotateSpeed = 5;  // degrees a second
    float rotateDir = 1;

private:
    void onUpdate() override;
    void followDrag();

    bool raycastTarget = false;
};
