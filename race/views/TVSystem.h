#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
}

namespace QX::Generics {

/// The spectator's view: cameras along the track, of which one at a time turns to follow a racer.
class TVSystem : public Component {
public:
    static inline Ref<TVSystem> instance;

    /// Each camera's parent is its rig, which turns and is switched on and off. Left empty: all the cameras below.
    std::vector<Ref<Camera>> camList;
    std::vector<Ref<SceneObject>> objsToDiabledDuringInit;
    bool bInit = false;
    Ref<SceneObject> target;
    Ref<SceneObject> objPivot;
    /// The roster index of the racer who trips the triggers.
    int currentTargetID = 0;
    int currentActivatedCam = 0;

    void bInitTVSystem(int targetID);
    void InitNewCam(int newCamID);
    /// It lasts the square of `zoomDuration`, and reads `zoomCurve` from 0 to `zoomDuration`.
    void NewZoom(int newCamID, float newZoom, float zoomDuration, const Curve& zoomCurve);
    void NewShake(int newCamID, float shakeForceX, float shakeForceY, float shakeDuration, const Curve& shakeCurveX,
                  const Curve& shakeCurveY);

private:
    void onCreate() override;
    void onLateUpdate() override;
    SceneObject& rigOf(int camera) const;
    void cutTo(int camera, int rosterIndex);
    Routine ZoomRoutine(float zoom, float duration, Curve curve);
    Routine ShakeRoutine(Vec2 force, float duration, Curve curveX, Curve curveY);

    RoutineHandle zoom_;
    RoutineHandle shake_;
};

/// A volume that switches, zooms or shakes the TV camera when the followed racer enters it.
class TVSystemTrigger : public Component {
public:
    bool bNewCam = false;
    int newCamID = 0;

    bool bNewZoom = false;
    float zoom = 0;
    float zoomDuration = 0;
    Curve zoomCurve;

    bool bNewShake = false;
    float shakeForceX = 0;
    float shakeForceY = 0;
    float shakeDuration = 0;
    Curve shakeCurveX;
    Curve shakeCurveY;

    void onTriggerEnter(Collider& other) override;
};

}  // namespace QX::Generics
