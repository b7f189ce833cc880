#pragma once

#include "core/Game.h"

/// Spins about its own up axis, from a random angle, so that copies do not turn in step.
class Rotateobject : public Component {
public:
    float speed = 0;  // degrees a second

private:
    void onFirstRun() override;
    void onUpdate() override;
};

/// Spins a target mark in the plane of the screen, and others with it.
class MissileTargetUI : public Component {
public:
    Ref<SceneObject> objRef;
    std::vector<Ref<SceneObject>> listObjToRotate;
    bool b_EnableRotation = true;
    float rotationSpeed = 300;  // degrees a second

private:
    void onUpdate() override;
};
