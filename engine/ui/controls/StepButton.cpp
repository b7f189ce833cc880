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
    const float swipe = (pointer.position.x - pointer.pressPosition.x) / object().scale().x;
    // The row follows the finger, so a swipe to the left brings the next choice.
    if (isUsable() && std::abs(swipe) >= kShortestSwipe) takeMove({-swipe, 0});
}

}  // namespace engine
