#include "engine/ui/controls/Stepper.h"

#include "engine/reflect/Register.h"

namespace engine {

namespace {

constexpr float kShortestSwipe = 40;  // canvas units

}  // namespace

REGISTER(Stepper) {
    BASE(Button);
    FIELDS(onPrevious, onNext);
}

bool Stepper::takeMove(Vec2 direction) {
    if (direction.x == 0) return false;
    (direction.x < 0 ? onPrevious : onNext).raise();
    return true;
}

void Stepper::onEndDrag(const Pointer& pointer) {
    const float swipe = (pointer.position.x - pointer.pressPosition.x) / object().scale().x;
    // The row follows the finger, so a swipe to the left brings the next choice.
    if (isUsable() && std::abs(swipe) >= kShortestSwipe) takeMove({-swipe, 0});
}

}  // namespace engine
