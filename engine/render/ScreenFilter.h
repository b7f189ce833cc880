#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class DrawList;
class SpriteBatch;

/// Changes a camera's picture while it is live: that of the camera on its object or a parent, or else that of every
/// camera that shows the sky. A filter overrides the cheapest hooks that do its job.
class ScreenFilter : public Component {
public:
    bool appliesTo(const Camera& camera) const;

    /// Slides the picture, in parts of its height.
    virtual Vec2 shift() const { return {}; }
    /// Adds to the scene around the camera.
    virtual void drawInScene(DrawList& /*list*/) {}
    /// Adds sprites on the lens, where y runs from -1 to 1 and x from -`aspect` to `aspect`.
    virtual void drawOnLens(SpriteBatch& /*sprites*/, float /*aspect*/) {}
    /// Puts a shader to use that repaints the whole picture from the texture `picture`. Called only if it `repaints`.
    virtual void repaint() {}
    virtual bool repaints() const { return false; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Ref<Camera> camera_;
};

}  // namespace engine
