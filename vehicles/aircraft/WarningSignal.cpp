/*
 * Moves the group's alpha towards 0 or 1 and swaps the target at either end, at a pace that
 * another component sets through `warningSpeed`.
 */
#include "vehicles/aircraft/WarningSignal.h"

#include "engine/ui/layout/CanvasGroup.h"

namespace QX::VYR {

REGISTER(WarningSignal) {
    FIELDS(ID, warningSpeed, offset, warningMaxSpeed);
}

void WarningSignal::checkData() const {
    if (!object().get<CanvasGroup>() || object().childCount() == 0) {
        throw DataError("a WarningSignal needs a CanvasGroup beside it and the sign as its first child");
    }
}

void WarningSignal::onFirstRun() {
    cG = object().get<CanvasGroup>();
}

void WarningSignal::onUpdate() {
    // With the defaults, the alpha changes by 8 a second at `warningSpeed` 0 and by 12 at 1.
    const float change = warningMaxSpeed * (warningSpeed + offset) * deltaTime();
    cG->alpha = moveTowards(cG->alpha, static_cast<float>(target), change);
    if (cG->alpha == 0) target = 1;
    if (cG->alpha == 1) target = 0;
}

}  // namespace QX::VYR
