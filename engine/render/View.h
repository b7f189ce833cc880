#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Layer.h"

namespace engine {

/// One camera's outlook for one frame.
struct View {
    Vec3 position;
    Quat rotation;
    Mat4 viewProjection{1};
    Frustum frustum;
    LayerMask layers;
    /// Of the viewport, in pixels.
    Vec2 size{1};
    float farClip = 0;
    bool orthographic = false;
    /// Pixels that a metre covers: at a distance of one metre, unless the view is orthographic.
    float pixelScale = 1;

    Vec3 right() const { return rotation * kRight; }
    Vec3 up() const { return rotation * kUp; }
    Vec3 forward() const { return rotation * kForward; }
    /// How many pixels `metres` cover at `point`: the measure for choosing a level of detail.
    float pixelsAt(Vec3 point, float metres) const;
};

}  // namespace engine
