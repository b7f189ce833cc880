/*
 * Runs delayed actions, some as calls queued by method name and one as a routine. The queued names
 * also stand under METHODS, so a rename has to change both.
 */
#include "career/props/Timed.h"

#include "kits/tweens/TweenAnimation.h"

REGISTER(DisableAfter) {
    FIELDS(disableDelay);
    METHODS(DisableGameObject);
}

REGISTER(DestroyAfter) {
    FIELDS(delay);
}

REGISTER(EnableComponentsInOrder) {
    FIELDS(delayValue, componentsToEnableWithDelay);
}

REGISTER(RotateDelay) {
    FIELDS(RepeatAfterSeconds);
    METHODS(OnOpening, OnClosing);
}

void DisableAfter::onEnable() {
    // A call left from an earlier showing would cut this one short.
    cancelCalls();
    callAfter(disableDelay, "DisableGameObject");
}

Routine EnableComponentsInOrder::enableInOrder() {
    // There is a wait before the first object and two after the last. With three objects and 0.02
    // they come on at about 0.02, 0.04 and 0.06, and the destruction follows at 0.10.
    co_await realSeconds(delayValue);
    for (const Ref<SceneObject>& next : componentsToEnableWithDelay) {
        show(next, true);
        co_await realSeconds(delayValue);
    }
    co_await realSeconds(delayValue);
    object().destroy();
}

void RotateDelay::checkData() const {
    if (!object().get<TweenAnimation>()) throw DataError("a RotateDelay needs a TweenAnimation beside it");
}

void RotateDelay::onEnable() {
    doAnim = object().get<TweenAnimation>();
    // Each motion queues the other, so a chain left from before would run beside the new one.
    cancelCalls();
    callAfter(RepeatAfterSeconds, "OnOpening");
}

void RotateDelay::playAndQueue(const std::string& id, std::string_view next) {
    doAnim->restartById(id);
    callAfter(RepeatAfterSeconds, next);
}
