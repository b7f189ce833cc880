/*
 * Drives two size and scale animations on the page. NewScale starts open, which unfolds the entry
 * group, width first and then height; StepTwo starts close, which folds the second group in the
 * reverse order and runs on into presentResult. InitScale cancels whatever is running and flattens
 * the group, while BInitTitleScale sets it to full size at once.
 */
#include "menus/results/TTOpening.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Progress.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/Widget.h"

namespace QX::Generics {

namespace {

constexpr Vec2 kEntrySize{500, 355};
constexpr Vec2 kWheelSize{355, 180};
constexpr float kResultHeight = 200;
constexpr float kExtendedHeight = 400;
constexpr float kPoppedScale = 1.3F;

}  // namespace

REGISTER(TTOpening) {
    FIELDS(scaleSpeed, delay, scaleCurve, rectGrp, rectGrp2, rectGrp3, btnPlayAgain, rectTime, rectName, line);
    METHODS(NewScale, InitScale, BInitTitleScale);
}

void TTOpening::NewScale(float /*value*/) {
    startRoutine(open());
}

void TTOpening::InitScale() {
    stopRoutines();
    // The width stays full and only the height is 0 here; open sets its own starting size.
    rectGrp->size = {kEntrySize.x, 0};
    resetTitleScales();
    endPageCustomPart();
}

bool TTOpening::BInitTitleScale() {
    rectGrp->size = kEntrySize;
    resetTitleScales();
    return true;
}

void TTOpening::StepTwo() {
    startRoutine(close());
}

Routine TTOpening::open() {
    endPageCustomPart();
    co_await waitForDelay();
    // Starts as a strip one unit high, so that the widening to 500 can be seen before the height
    // grows.
    rectGrp->size = {0, 1};
    co_await animate(rectGrp->size.x, 0, kEntrySize.x);
    co_await animate(rectGrp->size.y, 0, kEntrySize.y);
}

Routine TTOpening::close() {
    endPageCustomPart();
    co_await waitForDelay();
    co_await animate(rectGrp2->size.y, kWheelSize.y, 0);
    co_await animate(rectGrp2->size.x, kWheelSize.x, 0);
    co_await presentResult();
}

Routine TTOpening::presentResult() {
    co_await waitForDelay();
    resetTitleScales();
    co_await animateScale(rectTime, Vec2(1), Vec2(kPoppedScale));
    co_await animateScale(rectName, Vec2(1), Vec2(kPoppedScale));
    show(line, true);
    co_await animateScale(line, {0, 1}, Vec2(1));
    co_await animate(rectGrp3->size.y, kResultHeight, kExtendedHeight, 2);
    eventSystem().select(btnPlayAgain);
    endPageCustomPart();
}

Routine TTOpening::waitForDelay() const {
    if (delay > 0) co_await seconds(delay * delay);
}

// The routine writes through the reference on later frames, so the widget that owns the value has
// to outlive it. With a scaleSpeed of 0.5 one phase takes 0.25 seconds, and a length of 2 takes
// 0.5.
Routine TTOpening::animate(float& value, float from, float to, float lengthInPhases) const {
    return over(scaleSpeed * scaleSpeed * lengthInPhases,
                [this, &value, from, to](float time) { value = from + (to - from) * scaleCurve.evaluate(time); });
}

Routine TTOpening::animateScale(Ref<SceneObject> target, Vec2 from, Vec2 to) const {
    return over(scaleSpeed * scaleSpeed, [this, target, from, to](float time) {
        target->setLocalScale({from + (to - from) * scaleCurve.evaluate(time), 1});
    });
}

void TTOpening::resetTitleScales() {
    rectTime->setLocalScale(Vec3(1));
    rectName->setLocalScale(Vec3(1));
}

}  // namespace QX::Generics
