#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows the scene along its object's +z. Live cameras draw in rising `order`, each over those before it.
class Camera : public Component {
public:
    /// What is behind the objects: the sky and its clouds, `background`, or whatever was drawn before.
    enum class Clear { Sky, Color, Nothing };

    /// Degrees from the bottom of the viewport to its top.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    float nearClip = 1;
    float farClip = 9000;
    /// x, y, width and height as parts of the screen, from the bottom left.
    Vec4 viewport{0, 0, 1, 1};
    int order = 0;
    /// When set, it draws over the canvases of this sort order or less, and under the rest. Otherwise under them all.
    std::optional<int> canvasOrder;
    LayerMask cullingMask;
    Clear clear = Clear::Sky;
    /// Blended over what was drawn before, when its alpha is below 1.
    Color background{0, 0, 0, 1};

    /// The live perspective camera that shows the sky and draws last; failing that, any live one.
    static Ref<Camera> main();

    bool showsSky() const { return clear == Clear::Sky && !orthographic; }
    void setFieldOfView(float degrees) { fieldOfView = degrees; }
    /// `viewport` in whole pixels of the screen.
    Vec4 pixelRect() const;
    float aspect() const;
    /// Pixels from the bottom left of the screen; z is the distance in front of the camera, negative behind it.
    Vec3 worldToScreen(Vec3 point) const;
    /// The reverse, for a perspective camera.
    Vec3 screenToWorld(Vec3 point) const;
    /// As `worldToScreen`, with x and y as parts of the viewport.
    Vec3 worldToViewport(Vec3 point) const;
    Frustum frustum() const { return view().frustum; }
    bool sees(const Bounds& bounds) const { return frustum().sees(bounds); }
    /// `shift` slides the picture, in parts of its height.
    View view(Vec2 shift = {}) const;

    void checkData() const override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Mat4 projection() const;
};

}  // namespace engine
