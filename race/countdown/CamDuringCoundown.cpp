/*
 * Moves every player's camera through fixed views during the countdown and then hands it back to
 * the vehicle. BVehiclePresentationCountdown starts a list of steps that are polled one after
 * another, and each assistant step wraps a small routine. The views depend on the free camera
 * mode, which only the first step sets, so the list has to keep the order first view, second view,
 * vehicle mode.
 */
#include "race/countdown/CamDuringCoundown.h"

#include "core/idioms/Singleton.h"
#include "core/race/CamRef.h"
#include "core/race/VehiclesRef.h"
#include "core/records/DataRef.h"
#include "engine/render/Camera.h"
#include "vehicles/camera/Cam_Follow.h"

namespace QX::Generics {

namespace {

constexpr float kViewSeconds = 1;

Cam_Follow& rigOf(int player) {
    return *CamRef::instance->listCameras.at(player)->object().getInParents<Cam_Follow>();
}

void setCameraModes(int mode) {
    for (int player = 0; player < menuSelection().HowManyPlayer; ++player) rigOf(player).CameraMode(mode);
}

// Points all rigs at their own racer's reference point before the single wait, so two players
// still take one second together, not two. Each racer needs an entry for the number asked for, or
// at() throws.
Routine holdView(int referencePoint) {
    for (int player = 0; player < menuSelection().HowManyPlayer; ++player) {
        const Ref<camSystem> points = ofRacer<camSystem>(player);
        rigOf(player).refCamPosFreeMode = points->countdownRefPosCamList.at(referencePoint);
    }
    co_await seconds(kViewSeconds);
}

Routine holdFirstView() {
    setCameraModes(Cam_Follow::kFreeMode);
    co_await holdView(0);
}

Routine followVehicles() {
    setCameraModes(Cam_Follow::kVehicleMode);
    // Nothing is awaited, but the co_return makes this a coroutine, which is the form that step is
    // given.
    co_return;
}

}  // namespace

REGISTER(CamDuringCoundown::methodParams) {
    FIELDS(methodsList);
}

REGISTER(CamDuringCoundown) {
    FIELDS(multiMethodsList);
    METHODS(BVehiclePresentationCountdown);
}

REGISTER(CamDuringCoundownAssistant) {
    METHODS(Step0NewCameraPosition, Step1NewCameraPosition, BNewCameraMode);
}

void CamDuringCoundown::onCreate() {
    keepOnly(instance, *this);
}

bool CamDuringCoundown::BVehiclePresentationCountdown(int listID) {
    startRoutine(pollInOrder(multiMethodsList.at(listID).methodsList));
    return true;
}

bool CamDuringCoundownAssistant::Step0NewCameraPosition() {
    return step(holdFirstView());
}

bool CamDuringCoundownAssistant::Step1NewCameraPosition() {
    return step(holdView(1));
}

bool CamDuringCoundownAssistant::BNewCameraMode() {
    return step(followVehicles());
}

}  // namespace QX::Generics
