#pragma once

#include "vehicles/camera/camSystem.h"

namespace QX::Generics {

class CameraFx;
class PowerUpsAIDetectVehicle;
class VehicleFlagOnCam;

/// The root of a player's camera rig: stands at a chosen point, follows the vehicle, or watches it after the race.
class Cam_Follow : public VehicleBoundComponent {
public:
    static constexpr int kFreeMode = 0;
    static constexpr int kVehicleMode = 1;
    static constexpr int kAfterRaceMode = 2;

    int playerID = 0;
    int CamState = kFreeMode;
    float distance = 10;
    float refDistance = 0;
    int currentCamSelecected = 0;
    bool b_MoveAvailable = true;
    Ref<SceneObject> refCamPosFreeMode;
    /// Its first child is the point looked at.
    Ref<SceneObject> refCamViewAfterTheRacePos;
    float camDampAfterRace = 3;
    Ref<SceneObject> Grp_EnemyDetector;
    Ref<PowerUpsAIDetectVehicle> EnemyDetector_01_Front;
    Ref<PowerUpsAIDetectVehicle> EnemyDetector_02_Back;
    Ref<CameraFx> cameraFx;
    Ref<VehicleFlagOnCam> vehicleFlagOnCam;

    /// The active rigs that serve that player.
    static std::vector<Ref<Cam_Follow>> rigsOf(int player);

    /// Follows the vehicle whose components are on `body`, from now on.
    void follow(const SceneObject& body);
    bool bInitCamFollow();
    bool CameraMode(int newCameraMode);
    void ChooseNewCamPosFreeMode(Ref<SceneObject> newCamPos) { refCamPosFreeMode = newCamPos; }
    void InitCamViewAfterRace(Ref<SceneObject> camPos);
    void SelectPreset(int whichPreset);

    void AccelerationButtonPressed();
    void AccelerationButtonUp();
    void CameraViewButtonDown();
    void VehicleExplosion();
    void ResetCamera();

protected:
    void onLateUpdate() override;

private:
    const camSystem::CamPreset& preset() const;
    void subscribeToVehicle(const SceneObject& body);
    void placeBehindVehicle();
    void placeAfterRace();
    void placeFlags();
    Routine unfreezeOnceFlying();

    Ref<camSystem> camSystem_;
};

}  // namespace QX::Generics
