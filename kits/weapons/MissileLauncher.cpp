/*
 * Picks a target, builds up a lock on it and launches missiles. The update counts down the reload
 * and keeps or replaces the target, and the lock progress grows only while one target stays
 * lockable. Firing reads that state: a full lock hands the target to the new missile, and anything
 * less sends it off without one. The launcher listens to each missile it made and passes on its
 * hit or miss.
 */
#include "kits/weapons/MissileLauncher.h"

#include "engine/physics/Casts.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "kits/weapons/Damageable.h"
#include "kits/weapons/HomingMissile.h"

namespace kits {

REGISTER(MissileLauncher) {
    FIELDS(team, missile, launchPoints, fireRate, reloadTime, lockRange, lockAngle, lockSeconds, obstacles, locked,
           fired);
    METHODS(fire);
}

namespace {

/// Whether the missiles that are on their way to it are enough.
bool isDoomedAlready(const Damageable& target) {
    // Sums the damage of the missiles in flight at this target, whoever fired them. With 2 hit
    // points left, two missiles of damage 1 are enough, so launchers look elsewhere. A target
    // without hit points never counts as doomed.
    int damage = 0;
    for (const Ref<HomingMissile>& missile : HomingMissile::allInFlight()) {
        if (missile->target.get() == &target) damage += missile->damage;
    }
    return target.hitPoints && damage >= *target.hitPoints;
}

}  // namespace

void MissileLauncher::checkData() const {
    if (!missile || launchPoints.empty()) throw DataError("a launcher needs a missile and a launch point");
}

void MissileLauncher::onUpdate() {
    reloadLeft_ -= deltaTime();
    // A lock is kept for as long as it can be, so that it does not hop between neighbours.
    if (!target_ || !canLock(*target_)) {
        // Progress belongs to one target, so it starts again from 0 with the new one, or with
        // none.
        target_ = bestTarget();
        lockProgress_ = 0;
    }
    if (!target_ || isLocked()) return;
    // With `lockSeconds` at 0.6, a frame of 0.06 s adds a tenth. The return above ends the work
    // once locked, so `locked` is raised once for each lock.
    lockProgress_ = moveTowards(lockProgress_, 1, deltaTime() / lockSeconds);
    if (isLocked()) locked.raise();
}

void MissileLauncher::onDisable() {
    // Without a target `isLocked()` is false whatever the progress says, and the next target
    // resets the progress.
    target_ = nullptr;
}

float MissileLauncher::angleTo(const Damageable& candidate) const {
    return angleBetween(object().forward(), candidate.aimPoint() - object().position());
}

bool MissileLauncher::canLock(const Damageable& candidate) const {
    const Vec3 from = object().position();
    // The cheap tests come first, and the line cast, which costs most, comes last.
    if (!candidate.isLive() || candidate.team == team || isDoomedAlready(candidate)) return false;
    if (glm::distance(from, candidate.aimPoint()) > lockRange || angleTo(candidate) > lockAngle) return false;
    const std::optional<CastHit> hit = castLine(from, candidate.aimPoint(), obstacles, Triggers::Ignore);
    // A hit on a collider of the candidate itself does not hide it.
    return !hit || hit->collider->object().isInside(candidate.object());
}

Ref<Damageable> MissileLauncher::bestTarget() const {
    Ref<Damageable> best;
    for (const Ref<Damageable>& each : Damageable::allLive()) {
        // The angle is compared before `canLock`, which spares the cast for candidates that could
        // not win. On equal angles the earlier one stays.
        if ((!best || angleTo(*each) < angleTo(*best)) && canLock(*each)) best = each;
    }
    return best;
}

void MissileLauncher::fire() {
    if (!isLive() || !isLoaded()) return;
    // With the defaults this is 0.3 + 0.9 = 1.2 seconds until the next shot.
    reloadLeft_ = fireRate + reloadTime;
    HomingMissile& shot = launch();
    if (isLocked()) shot.target = target_;
    fired.raise();
    if (shot.target) firedAtTarget.raise(shot.object());
}

HomingMissile& MissileLauncher::launch() {
    // Three launch points are used in the order 0, 1, 2, 0. The remainder needs a list that is not
    // empty, which `checkData` demands.
    const SceneObject& point = *launchPoints[shots_++ % launchPoints.size()];
    SceneObject& copy = instantiate(missile, {.position = point.position(), .rotation = point.rotation()});
    HomingMissile& shot = *copy.get<HomingMissile>();
    shot.team = team;
    // Only the carrier's speed is added, not its direction.
    if (const auto carrier = object().getInParents<RigidBody>()) shot.launchSpeed += glm::length(carrier->velocity);
    shot.hit.subscribe(*this, [this, &copy] { missileHit.raise(copy); });
    shot.missed.subscribe(*this, [this, &copy] { missileMissed.raise(copy); });
    // The copy has to outlast its flight and its fading trail: 5 + 1 = 6 seconds with the
    // missile's defaults.
    copy.destroyAfter(shot.lifetime + shot.lingerSeconds);
    return shot;
}

}  // namespace kits
