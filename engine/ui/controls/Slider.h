#pragma once

#include "engine/reflect/Call.h"
#include "engine/ui/controls/Control.h"

namespace engine {

/// Picks a number by dragging, or by navigating along it.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    /// Scene data's initial state; code changes it with `setValue`.
    float value = 0;
    bool vertical = false;
    /// How many key presses lead from one end to the other.
    int steps = 10;
    /// Their anchors follow the value. The handle's parent is the track that the pointer is measured along.
    Ref<Widget> fill, handle;
    SceneEvent<float> onValueChanged;

    Slider() { pressScale = 1; }

    /// Clamps it, and raises `onValueChanged` when that is a change.
    void setValue(float newValue);
    void setValueSilently(float newValue);
    float normalizedValue() const { return inverseLerp(minValue, maxValue, value); }

    bool takeMove(Vec2 direction) override;
    void onPointerDown(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;

protected:
    void onCreate() override { setValueSilently(value); }

private:
    int axis() const { return vertical ? 1 : 0; }
};

}  // namespace engine
