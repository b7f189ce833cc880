#pragma once

#include "engine/ui/layout/Element.h"

namespace engine {
class Camera;
}

namespace kits {
using namespace engine;

/// Shows a camera in its widget's rectangle, for as long as the widget shows. The camera's `canvasOrder` must be at
/// least the canvas's sort order.
class CameraWindow : public Element {
public:
    Ref<Camera> camera;

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    bool blocksByDefault() const override { return false; }
};

}  // namespace kits
