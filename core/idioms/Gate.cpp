/*
 * Reads and sets the interaction state kept on the `InfoPlayerQX` instance, which must exist
 * before any of these calls.
 */
#include "core/idioms/Gate.h"

#include "core/state/InfoPlayerQX.h"

using QX::Generics::InfoPlayerQX;

bool isGateOpen() {
    return InfoPlayerQX::instance->returnCheckState(0);
}

void beginPageCustomPart() {
    // A plain flag, not a count: one `endPageCustomPart` ends the part however often it was begun.
    InfoPlayerQX::instance->b_IsPageCustomPartInProcess = true;
}

void endPageCustomPart() {
    InfoPlayerQX::instance->b_IsPageCustomPartInProcess = false;
}

bool isInPageCustomPart() {
    return InfoPlayerQX::instance->b_IsPageCustomPartInProcess;
}

void setPlayerAvailable(bool available) {
    InfoPlayerQX::instance->b_IsAvailableToDoSomething = available;
}
