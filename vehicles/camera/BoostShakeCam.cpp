/*
 * Switches between two routines: `shake` sweeps the phase `t` along the curves, and `settle`
 * brings it back to 0. Both write `t` and the position, so each start stops the other first, and
 * `b_ShakeEnable` turns repeated calls away.
 */
#include "vehicles/camera/BoostShakeCam.h"

#include "core/idioms/Unpaused.h"

namespace QX::Generics {

REGISTER(BoostShakeCam) {
    FIELDS(animCurveX, animCurveY, speedOn, speedOff, amplitudeX, amplitudeY, loop);
    METHODS(ShakeStart, ShakeStop);
}

void BoostShakeCam::ShakeStart() {
    if (!b_ShakeEnable) return;
    stopRoutines();
    startRoutine(shake());
}

void BoostShakeCam::ShakeStop() {
    if (b_ShakeEnable) return;
    stopRoutines();
    startRoutine(settle());
}

Routine BoostShakeCam::shake() {
    // Without `loop` the flag stays false after the sweep, so only `ShakeStop` makes a new shake
    // possible.
    b_ShakeEnable = false;
    do {
        for (t = 0; t < 1;) {
            t = moveTowards(t, 1, speedOn * unpausedDeltaTime());
            object().setLocalPosition({amplitudeX * animCurveX.evaluate(t), amplitudeY * animCurveY.evaluate(t), 0});
            co_await nextFrame();
        }
    } while (loop);
}

Routine BoostShakeCam::settle() {
    b_ShakeEnable = true;
    const Vec3 offset = object().localPosition();
    while (t > 0) {
        t = moveTowards(t, 0, speedOff * unpausedDeltaTime());
        object().setLocalPosition(offset * t);
        co_await nextFrame();
    }
}

}  // namespace QX::Generics
