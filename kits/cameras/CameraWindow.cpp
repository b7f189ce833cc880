/*
 * Switches a camera on and off with its widget, and keeps its viewport over the widget's
 * rectangle.
 */
#include "kits/cameras/CameraWindow.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"

namespace kits {

REGISTER(CameraWindow) {
    FIELDS(camera);
}

void CameraWindow::onEnable() {
    Element::onEnable();
    if (camera) camera->setEnabled(true);
}

void CameraWindow::onDisable() {
    Element::onDisable();
    if (camera) camera->setEnabled(false);
}

void CameraWindow::onLateUpdate() {
    if (!camera) return;
    const Bounds2 pixels = screenBounds();
    const Vec2 screen(device().screenSize);
    // In shares of the screen: 480 pixels along a width of 1920 become 0.25.
    camera->viewport = Vec4(pixels.min / screen, pixels.size() / screen);
}

}  // namespace kits
