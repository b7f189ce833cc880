#pragma once

#include "engine/render/ScreenFilter.h"

namespace kits {
using namespace engine;

/// Shakes the picture.
class EarthquakeFilter : public ScreenFilter {
public:
    /// In parts of the picture's height.
    float amount = 0.012F;
    /// Shakes a second.
    float speed = 14;

    Vec2 shift() const override;
};

/// Makes the picture swim, most of all towards its edges.
class WobbleFilter : public ScreenFilter {
public:
    /// In parts of the picture's size.
    float amount = 0.008F;
    /// Waves a second.
    float speed = 1.5F;

    bool repaints() const override { return true; }
    void repaint() override;
};

/// Brightness, contrast and saturation; 1 leaves each as it is.
class ColorFilter : public ScreenFilter {
public:
    float brightness = 1.1F;
    float contrast = 1.08F;
    float saturation = 1.05F;

    bool repaints() const override { return true; }
    void repaint() override;
};

}  // namespace kits
