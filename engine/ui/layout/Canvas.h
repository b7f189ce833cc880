#pragma once

#include "engine/ui/layout/Widget.h"

namespace engine {

/// Covers the screen, and draws the objects below it in order. It is scaled to be at least 1280 by 720 units.
class Canvas : public Widget {
public:
    static constexpr float kWidth = 1280;
    static constexpr float kHeight = 720;

    /// Higher ones are drawn over lower ones.
    int sortOrder = 0;

    /// Pixels to a unit.
    static float scaleFactor();
    /// The live ones.
    static std::vector<Canvas*> inDrawingOrder();

protected:
    void onEnable() override;
    void onDisable() override;
    void place() override;
    bool hasChanged() const override;

private:
    Vec2 screen_;
};

/// Whether `a` is drawn before `b`, and so lies under it.
bool isDrawnBefore(const SceneObject& a, const SceneObject& b);

}  // namespace engine
