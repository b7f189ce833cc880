#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "kits/cameras/VirtualCamera.h"

namespace kits {

/// A rig that cuts between the virtual cameras on its children: to the one of the highest priority that sees the
/// target, the nearest among equals. The rig's `follow` and `lookAt`, when set, are handed to them all.
class ClearShot : public VirtualCamera {
public:
    /// What can be in the way.
    LayerMask obstacles;
    /// A camera is kept for at least this long.
    float minShotSeconds = 1.5F;

    CameraShot film(float seconds) override;
    void snap() override;
    Ref<VirtualCamera> current() const { return current_; }

protected:
    void onCreate() override;

private:
    void choose();
    bool seesTarget(const VirtualCamera& camera) const;

    std::vector<Ref<VirtualCamera>> cameras_;
    Ref<VirtualCamera> current_;
    float shotSeconds_ = 0;
};

}  // namespace kits
