/*
 * Runs the spectator's cameras. bInitTVSystem switches the rigs and the follow cameras off and
 * cuts to camera 0; from then on triggers along the track cut, zoom or shake as the followed racer
 * enters them. The work is split between two objects: the rig turns towards the target in
 * onLateUpdate, while the routines change only the camera below it, its field of view and its
 * local position. Thus a shake and the turning do not overwrite each other.
 */
#include "race/views/TVSystem.h"

#include "core/idioms/Singleton.h"
#include "core/race/VehiclesRef.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/ArgumentList.h"
#include "engine/render/Camera.h"
#include "vehicles/camera/Cam_Follow.h"

namespace QX::Generics {

REGISTER(TVSystem) {
    FIELDS(camList, objsToDiabledDuringInit, currentTargetID);
    METHODS(bInitTVSystem, InitNewCam);
    METHODS_WITH_LIST(NewZoom, NewShake);
}

REGISTER(TVSystemTrigger) {
    FIELDS(bNewCam, newCamID, bNewZoom, zoom, zoomDuration, zoomCurve, bNewShake, shakeForceX, shakeForceY,
           shakeDuration, shakeCurveX, shakeCurveY);
}

void TVSystem::onCreate() {
    keepFirst(instance, *this);
    if (camList.empty()) camList = object().getAllInChildren<Camera>(Search::All);
}

SceneObject& TVSystem::rigOf(int camera) const {
    // A camera number outside the list throws here, as at() checks its index.
    return *camList.at(camera)->object().parent();
}

void TVSystem::bInitTVSystem(int targetID) {
    // All rigs go off before cutTo, which itself switches off just the one that was current.
    for (int camera = 0; camera < countOf(camList); ++camera) rigOf(camera).setActive(false);
    cutTo(0, targetID);
    showAll(objsToDiabledDuringInit, false);
    for (const Ref<Cam_Follow>& rig : findComponents<Cam_Follow>()) rig->object().setActive(false);
    bInit = true;
}

void TVSystem::InitNewCam(int newCamID) {
    cutTo(newCamID, currentTargetID);
}

void TVSystem::cutTo(int camera, int rosterIndex) {
    // Off first: a racer who respawns may trip the trigger of the camera that is already on.
    rigOf(currentActivatedCam).setActive(false);
    currentActivatedCam = camera;
    objPivot = rigOf(camera);
    objPivot->setActive(true);
    target = VehiclesRef::instance->listVehicles.at(rosterIndex)->object();
}

void TVSystem::onLateUpdate() {
    // Once the racer's object has gone, the rig keeps its last direction.
    if (target && objPivot) objPivot->lookAt(target->position());
}

void TVSystem::NewZoom(int newCamID, float newZoom, float zoomDuration, const Curve& zoomCurve) {
    // The running zoom is stopped first, or two routines would write the same field of view; the
    // new one starts from wherever the old one had got to.
    zoom_.stop();
    if (!bInit) bInitTVSystem(newCamID);
    zoom_ = startRoutine(ZoomRoutine(newZoom, zoomDuration, zoomCurve));
}

// The curve is taken by value because the routine outlives the call, and a reference could dangle
// across its waits. A duration of 0 skips the loop, and with it the division, and leaves the view
// as it was.
Routine TVSystem::ZoomRoutine(float zoom, float duration, Curve curve) {
    // The camera is fixed at the start, so a cut during the zoom leaves the zoom on the earlier
    // camera.
    const Ref<Camera> camera = camList.at(currentActivatedCam);
    const float from = camera->fieldOfView;
    for (float t = 0; t < duration;) {
        t += deltaTime() / duration;
        camera->fieldOfView = lerp(from, zoom, curve.evaluate(t));
        co_await nextFrame();
    }
}

void TVSystem::NewShake(int /*newCamID*/, float shakeForceX, float shakeForceY, float shakeDuration,
                        const Curve& shakeCurveX, const Curve& shakeCurveY) {
    shake_.stop();
    shake_ = startRoutine(ShakeRoutine({shakeForceX, shakeForceY}, shakeDuration, shakeCurveX, shakeCurveY));
}

Routine TVSystem::ShakeRoutine(Vec2 force, float duration, Curve curveX, Curve curveY) {
    const Ref<SceneObject> camera = camList.at(currentActivatedCam)->object();
    // Here t is plain elapsed time: a shake of 0.5 seconds reads its curves from 0 to just under
    // 0.5.
    for (float t = 0; t < duration; t += deltaTime()) {
        camera->setLocalPosition({curveX.evaluate(t) * force.x, curveY.evaluate(t) * force.y, 0});
        co_await nextFrame();
    }
    // Offsets are set, not added, and end at zero, so a camera must rest at its rig's origin.
    camera->setLocalPosition({});
}

void TVSystemTrigger::onTriggerEnter(Collider& other) {
    const Ref<TVSystem> tv = TVSystem::instance;
    // The racer's data is looked for on the parent of the collider's object, so a collider without
    // a parent is ignored.
    const Ref<SceneObject> body = other.object().parent();
    const Ref<VehicleInfo> racer = body ? body->get<VehicleInfo>() : nullptr;
    if (!tv || !tv->bInit || !racer || racer->playerNumber != tv->currentTargetID) return;

    // The cut comes first, so that the zoom and the shake act on the new camera.
    if (bNewCam) tv->InitNewCam(newCamID);
    if (bNewZoom) tv->NewZoom(newCamID, zoom, zoomDuration, zoomCurve);
    if (bNewShake) tv->NewShake(newCamID, shakeForceX, shakeForceY, shakeDuration, shakeCurveX, shakeCurveY);
}

}  // namespace QX::Generics
