#pragma once

#include "core/Game.h"

/// The clock of a timed level. It belongs among the level's objects, which come on after the aircraft is spawned.
class TimmerMissionHandler : public Component {
public:
    float startTime = 20;
    float checkpointCollectTimeToAdd = 10;
    float timeLeft = 0;
    bool IsGameCompleted = false;
    Ref<SceneObject> airplane;

    void CheckpointCollected() { AddTime(checkpointCollectTimeToAdd); }
    void AddTime(float timeToAdd);
    void GameCompleted() { IsGameCompleted = true; }
    void UpdateTimmerText();

protected:
    void onFirstRun() override;
    void onUpdate() override;
};
