/*
 * Passes both trigger callbacks through one test and raises the matching event if it holds. No
 * count is kept of what is inside, so each callback that passes raises its event again.
 */
#include "career/rules/FinishPointHandler.h"

#include "career/mission/GameplayHandler.h"
#include "engine/physics/Collider.h"

REGISTER(FinishPointHandler) {
    FIELDS(isMatchRoot, OnTriggerEnterEvent, OnTriggerExitEvent);
}

bool FinishPointHandler::counts(const Collider& other) const {
    // Without a gameplay handler nothing counts.
    if (!GameplayHandler::Instance || GameplayHandler::Instance->isOver()) return false;
    return (isMatchRoot ? other.object().root() : other.object()).tag == "Player";
}

void FinishPointHandler::onTriggerEnter(Collider& other) {
    if (counts(other)) OnTriggerEnterEvent.raise();
}

void FinishPointHandler::onTriggerExit(Collider& other) {
    if (counts(other)) OnTriggerExitEvent.raise();
}
