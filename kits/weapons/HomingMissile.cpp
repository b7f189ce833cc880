/*
 * Flies a missile from the moment it is enabled until it switches its own object off, and enabling
 * it again launches it afresh. `onUpdate` moves it until it strikes something or its lifetime
 * ends; `goOff` then shows the blast, and the spent missile lingers before it is switched off.
 * Missiles in flight are in a shared list, which `threatTo` searches.
 */
#include "kits/weapons/HomingMissile.h"

#include "engine/physics/Casts.h"
#include "engine/physics/Collider.h"
#include "kits/weapons/Damageable.h"

namespace kits {

REGISTER(HomingMissile) {
    FIELDS(team, damage, launchSpeed, topSpeed, acceleration, turnRate, lifetime, lingerSeconds, seekRange, obstacles,
           body, blast);
}

namespace {

struct MissilesInFlight : Service {
    std::vector<Ref<HomingMissile>> list;
};

Vec3 nearestOnSegment(Vec3 from, Vec3 to, Vec3 point) {
    const Vec3 direction = normalized(to - from);
    // The clamp keeps the result on the segment: for one of length 10, a point 14 along it gives
    // the far end.
    return from + direction * std::clamp(glm::dot(point - from, direction), 0.F, glm::distance(from, to));
}

}  // namespace

const std::vector<Ref<HomingMissile>>& HomingMissile::allInFlight() {
    return service<MissilesInFlight>().list;
}

Ref<HomingMissile> HomingMissile::threatTo(const Damageable& target, float distance) {
    for (const Ref<HomingMissile>& missile : allInFlight()) {
        if (!missile->hasTarget() || missile->target.get() != &target) continue;
        const Vec3 gap = missile->object().toLocal(target.aimPoint());
        // A missile that has already passed the target has it behind, at a negative z, and is no
        // threat.
        if (gap.z > 0 && glm::length(gap) <= distance) return missile;
    }
    return nullptr;
}

void HomingMissile::onEnable() {
    speed_ = age_ = 0;
    isSpent_ = false;
    if (seekRange) seek();
    show(blast, false);
    // With nothing in range it is switched off before it joins the list. Without a `seekRange` it
    // keeps the target it was given, or flies straight on.
    if (seekRange && !target) return object().setActive(false);
    show(body, true);
    service<MissilesInFlight>().list.emplace_back(this);
}

void HomingMissile::onDisable() {
    // This covers a missile switched off in mid-flight. After `goOff` it finds nothing left to
    // remove.
    leaveTheAir();
}

void HomingMissile::leaveTheAir() {
    show(body, false);
    std::erase_if(service<MissilesInFlight>().list,
                  [this](Ref<HomingMissile> each) { return !each || each.get() == this; });
}

void HomingMissile::seek() {
    target = nullptr;
    float nearest = seekRange.value();
    for (const Ref<Damageable>& each : Damageable::allLive()) {
        const float distance = glm::distance(each->aimPoint(), object().position());
        if (each->team == team || distance > nearest) continue;
        // Each find narrows the range: from 100, a target at 80 rules out a later one at 90.
        nearest = distance;
        target = each;
    }
}

bool HomingMissile::hasTarget() const {
    return target && target->isLive();
}

void HomingMissile::onUpdate() {
    age_ += deltaTime();
    // `goOff` set the age back to 0, so here it counts the time since the blast.
    if (isSpent_) return object().setActive(age_ < lingerSeconds);
    if (age_ >= lifetime) return goOff(nullptr);
    fly(deltaTime());
}

void HomingMissile::fly(float seconds) {
    // The speed is 0 after enabling, so the first step is raised to the launch speed: from 50, an
    // acceleration of 20 over 0.1 seconds gives 52.
    speed_ = moveTowards(std::max(speed_, launchSpeed), topSpeed, acceleration * seconds);
    Vec3 heading = object().forward();
    if (hasTarget()) heading = rotateTowards(heading, target->aimPoint() - object().position(), turnRate * seconds);
    object().setRotation(lookRotation(heading));
    advanceTo(object().position() + heading * speed_ * seconds);
}

void HomingMissile::advanceTo(Vec3 next) {
    const Vec3 from = object().position();
    const std::optional<CastHit> hit = castLine(from, next, obstacles, Triggers::Ignore);
    const Ref<Damageable> struck = hit ? hit->collider->object().getInParents<Damageable>() : nullptr;
    // Something of its own team does not stop it; any other obstacle does, whether it can be
    // damaged or not.
    const bool isStopped = hit && !(struck && struck->team == team);
    const Vec3 to = isStopped ? hit->point : next;
    object().setPosition(to);

    const Vec3 aim = hasTarget() ? target->aimPoint() : Vec3{};
    // The whole path is tested, not just its end. At a speed of 600 a step of 0.1 seconds covers
    // 60, which would jump over a radius of 10.
    if (hasTarget() && glm::distance(nearestOnSegment(from, to, aim), aim) <= target->radius) return goOff(target);
    if (isStopped) goOff(struck);
}

void HomingMissile::goOff(Ref<Damageable> victim) {
    isSpent_ = true;
    age_ = 0;
    // It leaves the list before damage and events go out, so their handlers do not find it still
    // in flight.
    leaveTheAir();
    show(blast, true);
    if (victim) victim->takeDamage(damage);
    (victim ? hit : missed).raise();
}

}  // namespace kits
