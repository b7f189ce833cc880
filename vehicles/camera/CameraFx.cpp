/*
 * Runs timed camera effects as routines on the unpaused clock. `play` starts the enabled parts of
 * one sequence side by side, and each part's own flag keeps it from starting again while it runs.
 * The routines work on members of the list's elements, so `listVFXSequence` must not be resized
 * during an effect.
 */
#include "vehicles/camera/CameraFx.h"

#include "core/idioms/Unpaused.h"

namespace QX::Generics {

REGISTER(CameraShake) {
    FIELDS(b_ShakeEnable, animCurve, speed, amplitude, delay);
}

REGISTER(CameraEnableObj) {
    FIELDS(obj, b_Enable, duration, delay);
}

REGISTER(CameraFx::VFXSequence) {
    FIELDS(cameraShake, cameraEnableObj);
}

REGISTER(CameraFx) {
    FIELDS(listVFXSequence);
    METHODS(play);
}

void CameraShake::VFXCameraShake(Component& owner, SceneObject& trans, CameraFx& camFx) {
    // Here the flag is true while busy, the reverse of `b_Available` below.
    if (!b_ShakeAvailable) owner.startRoutine(shake(trans, camFx));
}

Routine CameraShake::shake(Ref<SceneObject> trans, Ref<CameraFx> camFx) {
    b_ShakeAvailable = true;
    camFx->b_CameraShakeAvailable = false;
    co_await unpausedSeconds(delay);
    for (UnpausedTimer timer(1 / speed); timer.tick();) {
        // Overwrites the whole local position, so this object has to rest at its parent's origin.
        // At the default speed of 2 the shake lasts half a second.
        trans->setLocalPosition({amplitude * animCurve.evaluate(timer.progress()), 0, 0});
        co_await nextFrame();
    }
    b_ShakeAvailable = false;
    camFx->b_CameraShakeAvailable = true;
}

void CameraEnableObj::VFXCameraEnableObj(Component& owner, CameraFx& camFx) {
    if (b_Available) owner.startRoutine(flash(camFx));
}

Routine CameraEnableObj::flash(Ref<CameraFx> camFx) {
    // Cleared before the delay, so that a second call during the wait starts nothing.
    b_Available = camFx->b_CameraEnableObjAvailable = false;
    co_await unpausedSeconds(delay);
    show(obj, true);
    co_await unpausedSeconds(duration);
    show(obj, false);
    b_Available = camFx->b_CameraEnableObjAvailable = true;
}

void CameraFx::play(int sequence) {
    if (!hasIndex(listVFXSequence, sequence)) return;
    auto& [shake, flash] = listVFXSequence[sequence];
    if (shake.b_ShakeEnable) shake.VFXCameraShake(*this, object(), *this);
    if (flash.b_Enable) flash.VFXCameraEnableObj(*this, *this);
}

}  // namespace QX::Generics
