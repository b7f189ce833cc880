/*
 * Shortly after the scene starts, this aims the listed virtual cameras at the aircraft and shows
 * the opening timeline that the level manager picks. At the finish it switches those cameras and
 * the opening off and shows a finish timeline instead. `airplane` is not assigned here: it has to
 * be set before the delayed start comes, or the opening is left out.
 */
#include "career/cameras/AirplaneCameraHandler.h"

#include "career/mission/LevelManager.h"
#include "career/sound/SoundsManager.h"
#include "kits/cameras/CameraBrain.h"
#include "vehicles/aircraft/AirplaneController.h"

REGISTER(AirplaneCameraHandler) {
    FIELDS(cinemachineBrain, cinemachineVirtual, gameplayCinemachineTransposer, startTimelines, finishpointTimeline,
           levelManager, landingPivot);
    METHODS(ActivateCinemachineCamera, DisableAllStartTimelines, DisableALlFinishLineTimelines);
}

namespace {

constexpr float kSpawnDelay = 0.1F;
/// The finish in which the aircraft rolls out with its engine cut.
constexpr int kSilentFinish = 1;

}  // namespace

void AirplaneCameraHandler::checkData() const {
    if (!levelManager) return;
    // `at` throws on an index outside its list, so the levels' indexes are checked against the
    // sizes here: with three timelines, 0 to 2 are valid.
    levelManager->checkLevelIndexes("startCutsceneIndex", countOf(startTimelines), "opening timelines");
    levelManager->checkLevelIndexes("finishCutsceneIndex", countOf(finishpointTimeline), "finish timelines");
}

void AirplaneCameraHandler::onCreate() {
    Instance = this;
}

void AirplaneCameraHandler::onFirstRun() {
    callAfter(kSpawnDelay, "ActivateCinemachineCamera");
}

void AirplaneCameraHandler::ActivateCinemachineCamera() {
    if (!airplane) return;
    // The offset differs by aircraft, so it is copied before the brain is switched on.
    gameplayCinemachineTransposer->followOffset = airplane->get<QX::VYR::AirplaneController>()->followTransposerOffset;
    UpdateVirtualCamerasFollowLookAtTarget();
    cinemachineBrain->setEnabled(true);
    show(startTimelines.at(levelManager->ReturnStartCutsceneIndex()), true);
}

void AirplaneCameraHandler::UpdateVirtualCamerasFollowLookAtTarget() {
    for (const Ref<VirtualCamera>& camera : cinemachineVirtual) camera->follow = camera->lookAt = airplane;
}

void AirplaneCameraHandler::DisableAllCimemachineVirtualCameras() {
    for (const Ref<VirtualCamera>& camera : cinemachineVirtual) camera->object().setActive(false);
}

void AirplaneCameraHandler::DisableAllStartTimelines() {
    showAll(startTimelines, false);
}

void AirplaneCameraHandler::EnableFinishPointTimeline() {
    // The pivot is placed before the finish timeline is shown, so that a timeline using it starts
    // from the right spot.
    UpdateLandingInformation();
    DisableAllCimemachineVirtualCameras();
    DisableAllStartTimelines();
    const int index = levelManager->ReturnFinsihCutsceneIndex();
    show(finishpointTimeline.at(index), true);
    if (index == kSilentFinish) SoundsManager::Instance->DisableVehicleSounds();
}

void AirplaneCameraHandler::UpdateLandingInformation() {
    // On other missions the pivot keeps the pose it had.
    if (levelManager->ReturnIsLandingMission()) landingPivot->setPose(*levelManager->ReturnLaningPivotTransform());
}

void AirplaneCameraHandler::DisableALlFinishLineTimelines() {
    showAll(finishpointTimeline, false);
}
