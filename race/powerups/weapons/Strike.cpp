/*
 * Holds what the weapons share: who can be hurt, how a hit is dealt and reported, how a lock-on
 * warns and how ammunition icons are shown. A blow is refused before it touches any damage, so a
 * refused one raises no event.
 */
#include "race/powerups/weapons/Strike.h"

#include "vehicles/base/VehicleInfo.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {
constexpr float kLockOnSeconds = 1;
}

bool strike(Ref<PowerUpsSystem> attacker, PowerUpsSystem& victim, const Blow& blow) {
    if (!isExposed(victim)) return false;
    VehicleDamage& damage = *victim.vehicleDamage;
    damage.LifeUpdate(blow.life, blow.damageType, blow.sound, blow.volume);
    // Built after LifeUpdate, because its last field tells whether this blow used up the life.
    const WeaponHit hit{blow.powerUp, attacker ? attacker->playerNumber() : WeaponHit::kNobody, victim.playerNumber(),
                        damage.lifePoints <= 0};
    victim.hitTaken.raise(hit);
    // A vehicle that hits itself, as with its own mine, takes the hit but scores none.
    if (attacker && hit.attacker != hit.victim) attacker->hitScored.raise(hit);
    return true;
}

bool isExposed(Ref<PowerUpsSystem> target) {
    // A shield that runs out while its vehicle is a wreck ends the invincibility, so that alone is not enough.
    return target && !target->vehicleDamage->b_Invincibility && !target->vehicleInfo->b_IsRespawn;
}

bool mayBeAttacked(Ref<PowerUpsSystem> target) {
    return isExposed(target) && target->b_EnemyAttackAllowed;
}

Routine lockOn(Ref<PowerUpsSystem> target, LockWarning warning) {
    target->PlayerLockedWarning(warning.textID, warning.color);
    // The wait does not report why it ended, so the caller has to test the target again.
    for (UnpausedTimer timer(kLockOnSeconds); isExposed(target) && timer.tick();) co_await nextFrame();
}

void showAmmo(const AmmoIcons& icons, int left) {
    showFirst(icons, left);
    if (!icons.empty() && icons.front()) show(icons.front()->parent(), true);
}

void hideAmmoBar(const AmmoIcons& icons) {
    if (!icons.empty() && icons.front()) show(icons.front()->parent(), false);
}

}  // namespace QX::Generics
