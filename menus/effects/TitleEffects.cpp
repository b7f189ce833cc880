/*
 * Animates a title's underline and strip in timed phases. Both effects wait out a delay and then
 * hand curve values to a function that sets a width or a pivot. InitScale puts the shape back to
 * its start and stops the routines.
 */
#include "menus/effects/TitleEffects.h"

#include "core/idioms/Gate.h"
#include "core/idioms/Unpaused.h"
#include "engine/ui/graphics/Image.h"

namespace QX::Generics {

namespace {

constexpr int kEveryFrame = 1;
constexpr int kEveryOtherFrame = 2;

}  // namespace

REGISTER(TitleEffect) {
    FIELDS(scaleSpeed, delay, scaleCurve);
    METHODS(StopScale);
}

REGISTER(DisText) {
    BASE(TitleEffect);
    FIELDS(rectGrp, initSizeDelta, disableLeftLineAtTheEnd, rightLine);
    METHODS(NewScale, InitScale, BInitTitleScale);
}

REGISTER(StripFx) {
    BASE(TitleEffect);
    FIELDS(rect, refRectPivot, targetRectPivot);
    METHODS(NewScale, InitScale);
}

void TitleEffect::StopScale() {
    stopRoutines();
    endPageCustomPart();
}

Routine TitleEffect::runPhase(float length, int framesAStep, std::function<void(float)> apply) {
    for (t = 0; t < length;) {
        while (isGamePaused()) co_await nextFrame();
        // With a length of 0.5, t gains twice the frame time and needs 0.25 seconds of it. A step
        // every other frame counts only half the frames, so the phase lasts about 0.5 seconds. A
        // length of 0 skips the loop and never calls apply.
        t += deltaTime() / length;
        if (apply) apply(scaleCurve.evaluate(t / length));
        for (int frame = 0; frame < framesAStep; ++frame) co_await nextFrame();
    }
}

Routine DisText::grow(float width) {
    const auto widen = [this, width](float part) { rectGrp->size.x = part * width; };
    const auto extend = [this, width](float part) {
        rectGrp->size.x = width + part * width;
        setLineAlpha(1 - part);
    };
    endPageCustomPart();
    if (disableLeftLineAtTheEnd && rightLine) rightLine->object().setActive(true);
    setLineAlpha(1);
    co_await runPhase(delay, kEveryOtherFrame, nullptr);
    // The phases change only the width, so the height comes from here.
    rectGrp->size = initSizeDelta;
    co_await runPhase(scaleSpeed, kEveryOtherFrame, widen);
    co_await runPhase(scaleSpeed, kEveryOtherFrame, extend);
}

void DisText::InitScale(float /*value*/) {
    rectGrp->size = Vec2(0);
    StopScale();
}

bool DisText::BInitTitleScale(float value) {
    // The same width that grow ends on: a value of 100 grows to 100, then to 200.
    rectGrp->size.x = 2 * value;
    setLineAlpha(0);
    return true;
}

void DisText::setLineAlpha(float alpha) {
    if (rightLine) rightLine->setAlpha(alpha);
}

Routine StripFx::slide() {
    const auto move = [this](float part) {
        rect->pivot = Vec2(glm::mix(refRectPivot, targetRectPivot, clamp01(part)));
    };
    // Shows the strip at its starting pivot during the delay.
    move(0);
    endPageCustomPart();
    co_await runPhase(delay, kEveryFrame, nullptr);
    co_await runPhase(scaleSpeed, kEveryOtherFrame, move);
}

void StripFx::InitScale() {
    rect->pivot = Vec2(refRectPivot);
    StopScale();
}

}  // namespace QX::Generics
