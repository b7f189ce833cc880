#pragma once

#include "core/Game.h"

namespace kits {
class CameraBrain;
class VirtualCamera;
}  // namespace kits

class LevelManager;

/// Points a mission's virtual cameras at the spawned aircraft, and plays the level's opening and finish.
class AirplaneCameraHandler : public Component {
public:
    static inline Ref<AirplaneCameraHandler> Instance;

    Ref<CameraBrain> cinemachineBrain;
    std::vector<Ref<VirtualCamera>> cinemachineVirtual;
    /// The chase camera, which takes its offset from the aircraft.
    Ref<VirtualCamera> gameplayCinemachineTransposer;
    std::vector<Ref<SceneObject>> startTimelines;
    std::vector<Ref<SceneObject>> finishpointTimeline;
    Ref<LevelManager> levelManager;
    Ref<SceneObject> landingPivot;
    /// The aircraft's body.
    Ref<SceneObject> airplane;

    void ActivateCinemachineCamera();
    void UpdateVirtualCamerasFollowLookAtTarget();
    void DisableAllCimemachineVirtualCameras();
    void DisableAllStartTimelines();
    void EnableFinishPointTimeline();
    void UpdateLandingInformation();
    void DisableALlFinishLineTimelines();
    Ref<SceneObject> ReturnPlayer() const { return airplane; }

    void checkData() const override;

protected:
    void onCreate() override;
    void onFirstRun() override;
};
