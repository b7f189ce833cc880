#pragma once

#include "core/Game.h"

namespace QX::Generics {

class CameraFx;

/// A sideways shake that plays once.
struct CameraShake {
    bool b_ShakeEnable = true;
    Curve animCurve;
    /// Set while a shake runs.
    bool b_ShakeAvailable = false;
    float speed = 2;
    float amplitude = 4;
    float delay = 0;

    void VFXCameraShake(Component& owner, SceneObject& trans, CameraFx& camFx);

private:
    Routine shake(Ref<SceneObject> trans, Ref<CameraFx> camFx);
};

/// An object that shows for a while.
struct CameraEnableObj {
    Ref<SceneObject> obj;
    bool b_Enable = true;
    float duration = 1;
    float delay = 0;
    bool b_Available = true;

    void VFXCameraEnableObj(Component& owner, CameraFx& camFx);

private:
    Routine flash(Ref<CameraFx> camFx);
};

/// The effects of a camera rig. They shake its own object, so it sits between the rig's root and the camera.
class CameraFx : public Component {
public:
    struct VFXSequence {
        CameraShake cameraShake;
        CameraEnableObj cameraEnableObj;
    };

    std::vector<VFXSequence> listVFXSequence;
    bool b_CameraShakeAvailable = true;
    bool b_CameraEnableObjAvailable = true;

    /// Plays what is enabled of that sequence, if there is one.
    void play(int sequence);
};

}  // namespace QX::Generics
