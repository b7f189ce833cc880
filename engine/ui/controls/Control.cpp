#include "engine/ui/controls/Control.h"

#include <utility>

#include "engine/reflect/Register.h"
#include "engine/scene/Clock.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/paint/Painter.h"

namespace engine {

namespace {
constexpr float kReboundSeconds = 0.14F;
constexpr float kHoverBrightness = 1.07F;
constexpr float kPressedBrightness = 0.86F;
constexpr float kInertBrightness = 0.78F;
constexpr float kInertSaturation = 0.15F;
}  // namespace

REGISTER(Control) {
    BASE(Element);
    FIELDS(interactable, focusable, up, down, left, right, autoNavigation, pressScale);
    METHODS(setInteractable, select, submit);
}

void Control::onEnable() {
    Element::onEnable();
    LiveList<Control>::enter(*this);
}

void Control::onDisable() {
    Element::onDisable();
    LiveList<Control>::leave(*this);
    hovered_ = pressed_ = false;
}

bool Control::isUsable() const {
    return isLive() && !isDoomed() && interactable && groupStateOf(object()).interactable;
}

bool Control::isFocusable() const {
    return focusable && groupStateOf(object()).focusable;
}

void Control::select() {
    eventSystem().select(object());
}

void Control::submit() {
    if (!isUsable() || std::exchange(submittedFrame_, frameNumber()) == frameNumber()) return;
    releasedAt_ = realTime();
    onSubmit();
}

void Control::onPointerEnter(const Pointer&) {
    hovered_ = true;
}

void Control::onPointerExit(const Pointer&) {
    hovered_ = false;
}

void Control::onPointerDown(const Pointer&) {
    pressed_ = isUsable();
    if (pressed_ && isFocusable()) select();
}

void Control::onPointerUp(const Pointer&) {
    if (std::exchange(pressed_, false)) releasedAt_ = realTime();
}

void Control::onPointerClick(const Pointer&) {
    submit();
}

float Control::pressDepth() const {
    return pressed_ ? 1 : 1 - clamp01(static_cast<float>(realTime() - releasedAt_) / kReboundSeconds);
}

void Control::applyLook(Painter& painter) const {
    if (!interactable || isHeldBack()) {
        painter.state.brightness *= kInertBrightness;
        painter.state.saturation *= kInertSaturation;
        return;
    }
    const float depth = pressDepth();
    painter.state.brightness *= lerp(hovered_ ? kHoverBrightness : 1, kPressedBrightness, depth);
    if (depth > 0) painter.scaleAbout(bounds().centre(), lerp(1, pressScale, depth));
}

}  // namespace engine
