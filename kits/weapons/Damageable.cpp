/*
 * Keeps a shared list of enabled targets for weapons to search, and takes points off a target
 * until it falls. Falling disables the object, which also takes it off the list.
 */
#include "kits/weapons/Damageable.h"

namespace kits {

REGISTER(Damageable) {
    FIELDS(team, hitPoints, center, radius, wreck, damaged, destroyed);
    METHODS(takeDamage);
}

namespace {

struct LiveTargets : Service {
    std::vector<Ref<Damageable>> list;
};

}  // namespace

const std::vector<Ref<Damageable>>& Damageable::allLive() {
    return service<LiveTargets>().list;
}

void Damageable::onEnable() {
    service<LiveTargets>().list.emplace_back(this);
}

void Damageable::onDisable() {
    std::erase_if(service<LiveTargets>().list, [this](Ref<Damageable> each) { return !each || each.get() == this; });
}

void Damageable::takeDamage(int points) {
    // A second hit in the same frame finds the fallen target no longer live, so it leaves one
    // wreck and not two.
    if (!isLive()) return;
    if (hitPoints) *hitPoints -= points;
    if (hitPoints && *hitPoints <= 0) return fall();
    damaged.raise();
}

void Damageable::fall() {
    if (wreck) instantiate(wreck, {.position = object().position(), .rotation = object().rotation()});
    object().setActive(false);
    destroyed.raise();
}

}  // namespace kits
