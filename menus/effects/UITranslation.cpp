/*
 * Moves a widget from one marker to another along a curve, once or in a loop. Paused frames leave
 * the progress as it is.
 */
#include "menus/effects/UITranslation.h"

#include "core/idioms/Unpaused.h"
#include "engine/ui/layout/Widget.h"

namespace QX::Generics {

REGISTER(UITranslation) {
    FIELDS(rect, posStart, posEnd, curve, bLoop, loopDuration, bAutoStart);
    METHODS(RectTranslation);
}

void UITranslation::checkData() const {
    // The duration is a divisor, and at 0 a looping run would spin without ever waiting for a
    // frame.
    if (!rect || !posStart || !posEnd || loopDuration <= 0) {
        throw DataError("a UITranslation needs rect, posStart, posEnd and a loopDuration above 0");
    }
}

void UITranslation::onFirstRun() {
    // The markers' positions are read next, so the layout has to be up to date.
    updateLayout();
    rect->setLocalPosition(posStart->localPosition());
    if (bAutoStart) RectTranslation();
}

void UITranslation::RectTranslation() {
    stopRoutines();
    startRoutine(run());
}

Routine UITranslation::run() {
    do {
        for (float t = 0; t < loopDuration;) {
            if (!isGamePaused()) {
                t += deltaTime() / loopDuration;
                const float progress = clamp01(curve.evaluate(t));
                // Both markers are read afresh, so the path follows them if they move.
                rect->setLocalPosition(glm::mix(posStart->localPosition(), posEnd->localPosition(), progress));
            }
            co_await nextFrame();
        }
    } while (bLoop);
}

}  // namespace QX::Generics
