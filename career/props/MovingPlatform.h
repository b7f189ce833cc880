#pragma once

#include "core/Game.h"

/// Shuttles between two points, resting at each, and carries a player who is inside its trigger.
class MovingPlatform : public Component {
public:
    float speed = 0;  // metres a second
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    float changeDirectionDelay = 0;

    void checkData() const override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onFirstRun() override { depart(startPoint, endPoint); }
    void onPhysicsStep() override;
    void depart(Ref<SceneObject> from, Ref<SceneObject> to);
    void turnBack();

    Ref<SceneObject> departTarget;
    Ref<SceneObject> destinationTarget;
    double startTime = 0;
    float journeyLength = 0;
    bool isWaiting = false;
};
