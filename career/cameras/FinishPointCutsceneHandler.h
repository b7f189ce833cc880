#pragma once

#include "core/Game.h"

namespace kits {
class ClearShot;
}

/// On a finish timeline: aims its camera rig at the aircraft, and can take the aircraft out of the player's hands.
class FinishPointCutsceneHandler : public Component {
public:
    Ref<ClearShot> cinemachineClearShot;
    bool followPlayer = false;
    bool lookAtPlayer = false;
    bool resetCameraToPlayerPostion = false;
    bool resetCameraToPlayerRotation = false;
    bool disablePlayerController = false;
    bool killAllTween = false;
    bool changePlayerParent = false;
    bool changePlayerPosition = false;
    bool changePlayerRotation = false;
    Ref<SceneObject> newPlayerParent;
    Ref<SceneObject> newPlayerPosition;
    Ref<SceneObject> newPlayerRotation;
    Ref<SceneObject> player;

protected:
    void onEnable() override;

private:
    void aimRig() const;
    void takeAircraft() const;
};
