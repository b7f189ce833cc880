#pragma once

#include "core/Game.h"

/// Circles the place where its target first stood, facing it. With a collider it can be dragged, and then goes faster.
class RotateAround : public Component {
public:
    Ref<SceneObject> target;
    float speedMod = 10;
    float multiplayer = 1;

    void checkData() const override;

private:
    void onFirstRun() override;
    void onUpdate() override;
    void followDrag();

    Vec3 point;
    Vec3 screenPoint;
    Vec3 offset;
    bool isHeld_ = false;
};
