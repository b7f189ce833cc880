#pragma once

#include "kits/cameras/VirtualCamera.h"

namespace engine {
class Camera;
}

namespace kits {

/// Drives the `Camera` on its object from the best virtual camera, blending when that changes.
class CameraBrain : public Component {
public:
    /// 0 cuts.
    float blendSeconds = 1;

    Ref<VirtualCamera> current() const { return current_; }
    bool isBlending() const { return blendElapsed_ < blendLength_; }
    void checkData() const override;

protected:
    void onEnable() override;
    void onLateUpdate() override;

private:
    void switchTo(VirtualCamera& next);
    CameraShot blendInto(const CameraShot& shot);

    Ref<Camera> camera_;
    Ref<VirtualCamera> current_;
    Ref<VirtualCamera> outgoing_;
    bool hasFilmed_ = false;
    CameraShot shown_;
    CameraShot blendFrom_;
    float blendElapsed_ = 0;
    float blendLength_ = 0;
};

}  // namespace kits
