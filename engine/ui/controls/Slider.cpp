/*
 * Brings drags and navigation steps together in `setValue`, which clamps the number, moves the
 * anchors of the fill and handle, and reports a change. The silent setter does the same without
 * the event.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/reflect/Register.h"

namespace engine {

REGISTER(Slider) {
    BASE(Control);
    FIELDS(minValue, maxValue, value, vertical, steps, fill, handle, onValueChanged);
    METHODS(setValue, setValueSilently);
}

void Slider::setValue(float newValue) {
    const float before = value;
    setValueSilently(newValue);
    // Compared after clamping, so pushing on at an end raises nothing.
    if (value != before) onValueChanged.raise(value);
}

void Slider::setValueSilently(float newValue) {
    value = std::min(std::max(newValue, minValue), maxValue);
    if (fill) fill->anchor.max[axis()] = normalizedValue();
    if (handle) handle->anchor.min[axis()] = handle->anchor.max[axis()] = normalizedValue();
}

bool Slider::takeMove(Vec2 direction) {
    // A move across the slider is declined, which leaves it to navigation.
    if (direction[axis()] == 0) return false;
    // From 0 to 1 in 10 steps, each move adds 0.1; a count below 1 is taken as 1.
    const float step = (maxValue - minValue) / static_cast<float>(std::max(steps, 1));
    setValue(value + direction[axis()] * step);
    return true;
}

void Slider::onPointerDown(const Pointer& pointer) {
    Control::onPointerDown(pointer);
    onDrag(pointer);
}

void Slider::onDrag(const Pointer& pointer) {
    if (!isUsable()) return;
    const Ref<Widget> track = handle ? handle->object().parent()->getInParents<Widget>() : widget();
    const float along = track->object().toLocal({pointer.position, 0})[axis()];
    setValue(lerp(minValue, maxValue, inverseLerp(track->bounds().min[axis()], track->bounds().max[axis()], along)));
}

}  // namespace engine
