/*
 * Keeps a control's hover, press and inert state, and works out its look from that state and the
 * real time whenever it is drawn. Pointer clicks and `EventSystem::submitSelection` meet in
 * `submit`, which passes an accepted one to the subclass's `onSubmit`. Nothing is animated step by
 * step: a release or an end of greying only stamps a time, and `pressDepth` and `greyness` measure
 * from it.
 */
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
/// Real seconds in which an inert control takes its colours back, so that a page's buttons do not pop as its switch
/// ends. Greying is at once, since a press that is refused must never look taken.
constexpr float kRecolourSeconds = 0.18F;
}  // namespace

REGISTER(Control) {
    BASE(Element);
    FIELDS(interactable, focusable, up, down, left, right, autoNavigation, pressScale);
    METHODS(setInteractable, select, submit);
}

void Control::onEnable() {
    Element::onEnable();
    LiveList<Control>::enter(*this);
    // Without this, a control that became usable while disabled would fade from grey on its first
    // update.
    wasInert_ = looksInert();
}

void Control::onDisable() {
    Element::onDisable();
    LiveList<Control>::leave(*this);
    hovered_ = pressed_ = false;
}

void Control::onLateUpdate() {
    const bool isInert = looksInert();
    if (std::exchange(wasInert_, isInert) && !isInert) recolouredAt_ = realTime();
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
    // Usability is tested first, so a refused submit does not use up the frame's single one.
    if (!isUsable() || std::exchange(submittedFrame_, frameNumber()) == frameNumber()) return;
    // A submit by key has no release of its own, so this stamp gives it the same rebound.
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
    // Full depth while held, then a linear return: 0.07 s after the release it is 0.5.
    return pressed_ ? 1 : 1 - clamp01(static_cast<float>(realTime() - releasedAt_) / kReboundSeconds);
}

float Control::greyness() const {
    if (looksInert()) return 1;
    return 1 - clamp01(static_cast<float>(realTime() - recolouredAt_) / kRecolourSeconds);
}

void Control::applyLook(Painter& painter) const {
    const float grey = greyness();
    painter.state.brightness *= lerp(1, kInertBrightness, grey);
    painter.state.saturation *= lerp(1, kInertSaturation, grey);
    if (looksInert()) return;
    const float depth = pressDepth();
    painter.state.brightness *= lerp(hovered_ ? kHoverBrightness : 1, kPressedBrightness, depth);
    // The scale keeps the centre in place: at depth 0.5 a `pressScale` of 0.95 draws the control
    // at 0.975.
    if (depth > 0) painter.scaleAbout(bounds().centre(), lerp(1, pressScale, depth));
}

}  // namespace engine
