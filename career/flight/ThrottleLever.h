#pragma once

#include "core/Game.h"

class AirplaneSpeedHandler;

/// Moves the throttle slider by keys and triggers, and keeps an aircraft that has left the ground from standing still.
class ThrottleLever : public Component {
public:
    Ref<AirplaneSpeedHandler> speedHandler;
    float secondsEndToEnd = 1.2F;
    /// The slider's lowest value in the air.
    float flyingMinimum = 30;
    /// Raised in every frame in which a key or a trigger works it, even at the end of its travel.
    SceneEvent<> worked;

protected:
    void onUpdate() override;
};
