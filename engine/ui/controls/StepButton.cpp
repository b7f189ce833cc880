#include "engine/ui/controls/StepButton.h"

#include "engine/reflect/Register.h"

namespace engine {

namespace {

constexpr float kShortestSwipe = 40;  // canvas units

}  // namespace

REGISTER(StepButton) {
    BASE(Button);
    FIELDS(onPrevious, onNext);
}

bool StepButton::takeMove(Vec2 direction) {
    if (direction.x == 0) return false;
    (direction.x < 0 ? onPrevious : onNext).raise();
    return true;
}

void StepButton::onEndDrag(const Pointer& pointer) {
    // The row follows the finger, so a swipe to the left brings the next choice.
    if (isUsable()) takeMove({-swipeOf(pointer), 0});
}

void StepButton::onPointerClick(const Pointer& pointer) {
    if (swipeOf(pointer) == 0) Button::onPointerClick(pointer);
}

float StepButton::swipeOf(const Pointer& pointer) const {
    const float swipe = (pointer.position.x - pointer.pressPosition.x) / object().scale().x;
    return std::abs(swipe) >= kShortestSwipe ? swipe : 0;
}

}  // namespace engine
