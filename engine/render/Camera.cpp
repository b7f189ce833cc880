/*
 * Works out where a camera's picture lies on the screen, and how world points map to it and back.
 * `pixelRect` is the base: the aspect, the projection and the screen conversions follow from it.
 * `view` bundles the matrix, frustum and pixel scale, and computes them afresh at each call.
 * Enabled cameras sit in `LiveList<Camera>`, where `main` looks for them.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/platform/Device.h"

namespace engine {

REGISTER_ENUM(Camera::Clear, Sky, Color, Nothing);

REGISTER(Camera) {
    FIELDS(fieldOfView, orthographic, orthographicSize, nearClip, farClip, viewport, order, canvasOrder, cullingMask,
           clear, background);
    METHODS(setFieldOfView);
}

Ref<Camera> Camera::main() {
    // Showing the sky outranks any order: a sky camera of order 0 beats another of order 5.
    const auto rank = [](const Camera& camera) { return std::pair(camera.showsSky(), camera.order); };
    Camera* best = nullptr;
    for (Camera* camera : LiveList<Camera>::all()) {
        // On a tie the later one in the list wins. With no live camera, `best` stays null.
        if (!best || rank(*camera) >= rank(*best)) best = camera;
    }
    return best;
}

Vec4 Camera::pixelRect() const {
    const Vec2 screen = device().screenSize;
    // Rounding the edges, not the sizes, leaves no gap between neighbours.
    const Vec2 low = glm::round(Vec2(viewport.x, viewport.y) * screen);
    // On a screen 1001 pixels wide, viewports that meet at 0.25 share the edge 250 and get 250 and
    // 751 pixels.
    const Vec2 high = glm::round(Vec2(viewport.x + viewport.z, viewport.y + viewport.w) * screen);
    // At least one pixel each way, so `aspect` never divides by zero.
    return {low, glm::max(high - low, Vec2(1))};
}

float Camera::aspect() const {
    const Vec4 rect = pixelRect();
    return rect.z / rect.w;
}

Mat4 Camera::projection() const {
    constexpr float kNarrowest = 0.1F;
    constexpr float kWidest = 179;
    if (!orthographic) {
        // At 180 degrees the tangent of the half angle has no finite value, and at 0 the scale
        // would be infinite.
        const float angle = glm::radians(std::clamp(fieldOfView, kNarrowest, kWidest));
        return glm::perspectiveLH_NO(angle, aspect(), nearClip, farClip);
    }
    const Vec2 half = Vec2(aspect(), 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Vec4 rect = pixelRect();
    // For a perspective camera, `pixelScale` is the pixels that a metre covers one metre ahead.
    // With a scale of 500, a pixel 250 above the middle rises 0.5 per metre, so at z = 10 the
    // point is 5 up and 10 ahead.
    const Vec2 fromMiddle = Vec2(point) - Vec2(rect.x + rect.z / 2, rect.y + rect.w / 2);
    return object().position() + object().rotation() * Vec3(fromMiddle / view().pixelScale, 1) * point.z;
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    constexpr float kLeastDepth = 1e-6F;
    const Vec3 local = object().directionToLocal(point - object().position());
    const Vec4 clip = projection() * Vec4(local, 1);
    // In perspective, w is the distance ahead: it is 0 level with the camera, where the division
    // would fail, and keeps its negative sign behind it.
    const float depth = std::abs(clip.w) < kLeastDepth ? kLeastDepth : clip.w;
    return {(Vec2(clip) / depth + 1.F) / 2.F, local.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 inViewport = worldToViewport(point);
    const Vec4 rect = pixelRect();
    return {rect.x + inViewport.x * rect.z, rect.y + inViewport.y * rect.w, inViewport.z};
}

View Camera::view(Vec2 shift) const {
    const Vec4 rect = pixelRect();
    // The shift acts after the projection, where the picture is 2 high and 2 wide, hence the
    // doubling and the division by aspect. At aspect 2, a shift.x of 0.5 moves it by 0.5 of those
    // 2: a quarter of the width, or half the height.
    const Mat4 lens = glm::translate(Mat4(1), Vec3(shift.x / aspect(), shift.y, 0) * 2.F) * projection();
    View view{.position = object().position(),
              .rotation = object().rotation(),
              .layers = cullingMask,
              .size = {rect.z, rect.w},
              .farClip = farClip,
              .orthographic = orthographic,
              .pixelScale = lens[1][1] * rect.w / 2};
    // The conjugate of a unit quaternion is its inverse, so this undoes the camera's position
    // first and its rotation second.
    view.viewProjection = lens * glm::translate(glm::mat4_cast(glm::conjugate(view.rotation)), -view.position);
    view.frustum = Frustum(view.viewProjection);
    return view;
}

void Camera::checkData() const {
    // Equal planes are refused too, since the projection divides by their difference.
    if (farClip <= nearClip) throw DataError("a camera's farClip must be beyond its nearClip");
    if (!orthographic && nearClip <= 0) throw DataError("a perspective camera's nearClip must be above 0");
}

void Camera::onEnable() {
    LiveList<Camera>::enter(*this);
}

void Camera::onDisable() {
    LiveList<Camera>::leave(*this);
}

}  // namespace engine
