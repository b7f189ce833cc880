#pragma once

#include <string>

#include "engine/ui/events/Handlers.h"
#include "engine/ui/layout/Element.h"

namespace kits {
using namespace engine;

/// An on-screen stick, or a pad of arrows that a thumb slides over. It feeds two input axes.
class TouchStick : public Element, public PointerHandler, public DragHandler {
public:
    std::string horizontalAxis = "TouchHorizontal";
    std::string verticalAxis = "TouchVertical";
    /// 0 for a free stick; 4 or 8 for arrows, which read -1, 0 or 1.
    int directions = 0;
    /// In parts of its reach.
    float deadZone = 0.12F;
    Ref<Widget> knob;
    /// One for each direction, anticlockwise from the right: shown while that one is held.
    std::vector<Ref<SceneObject>> marks;

    Vec2 value() const { return value_; }

    void onPointerDown(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;

protected:
    void onDisable() override;

private:
    float reach() const;
    void deflect(Vec2 deflection);
    int directionOf(Vec2 deflection) const;
    void release();

    std::optional<int> finger_;
    Vec2 value_;
};

}  // namespace kits
