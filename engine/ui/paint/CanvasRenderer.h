#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

class Canvas;
class Control;
class Painter;
struct OverlayPass;

/// Draws the canvases over the cameras' picture, with the focus ring.
class CanvasRenderer : public Service {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;

private:
    void paint(const OverlayPass& pass);
    void paintCanvas(const Canvas& canvas);
    void paintChild(const SceneObject& object);
    void paintContents(const SceneObject& object);
    void paintFocusRing(const Control& control);

    std::unique_ptr<Painter> painter_;
    Ref<Control> focused_;
};

}  // namespace engine
