#pragma once

#include "core/Game.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

class Objective;

/// Counts the objectives and shows the way to the next: a pin over it while it is in view, and otherwise an arrow.
class ObjectiveDisplay : public Component {
public:
    Ref<Camera> camera;
    Ref<Text> counter;
    /// One for each kind of objective; that of the next one is shown.
    std::vector<Ref<SceneObject>> icons;
    /// Moved about the screen, with the next three inside it. The arrow points up until it is turned.
    Ref<SceneObject> marker;
    Ref<SceneObject> pin;
    Ref<SceneObject> arrow;
    Ref<Text> distance;
    /// Half the axes of the ellipse that the marker keeps within, in parts of the screen.
    Vec2 reach{0.32F, 0.3F};

protected:
    void onLateUpdate() override;

private:
    void showFigures(const Objective& next, Vec3 from);
    void pointAt(const Objective& next);
    Vec2 offsetOf(Vec3 point) const;

    int shownCount_ = -1;
    int shownMetres_ = -1;
};
