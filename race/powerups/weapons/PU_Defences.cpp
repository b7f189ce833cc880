/*
 * Carries out two defensive power-ups: a repair that takes effect at once, and a shield whose
 * routine holds the invincibility until its time is up.
 */
#include "race/powerups/weapons/PU_Defences.h"

#include "core/idioms/Replay.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {
constexpr int kBlinks = 4;
constexpr float kBlinkSeconds = 0.25F;
}  // namespace

REGISTER(PU_Repair) {
    FIELDS(repairSound, aVolume, effect);
}

REGISTER(PU_Shield) {
    FIELDS(Grp_Shield, shieldSound, aVolume, shieldDuration);
}

void PU_Repair::RepairVehicle(const SceneObject& obj, Ref<AudioSource> aSource) const {
    VehicleDamage& damage = *obj.get<VehicleDamage>();
    damage.lifePoints = damage.refLifePoints;
    damage.UpdateDamageParticleFx(0);
    playOn(aSource, repairSound, aVolume);
    replay(effect);
    damage.UILifeGaugeUpdate(damage.refLifePoints);
}

void PU_Shield::CheckAIEnabledShield(const VehicleDamage& vehicleDamage, bool b_IsPowerUpDetected) {
    // From here `lastLifePoints` holds the new life. The first call has no earlier value to
    // compare, so life alone asks for nothing; later, 20 followed by 19 raises the request, and so
    // does a gain.
    const int before = std::exchange(lastLifePoints, vehicleDamage.lifePoints);
    if (b_IsPowerUpDetected || (before != kNoLifeSeen && before != lastLifePoints)) b_IsShieldActivated = true;
}

Routine PU_Shield::ShieldForceFieldRoutine(Ref<AudioSource> aSource, Ref<VehicleDamage> vehicleDamage, float duration) {
    vehicleDamage->b_Invincibility = b_IsShieldActivated = true;
    show(Grp_Shield, true);
    playOn(aSource, shieldSound, aVolume);
    co_await unpausedSeconds(duration);

    // The blinking warns the pilot that the shield is about to drop.
    for (int blink = 0; blink < kBlinks; ++blink) {
        toggle(Grp_Shield);
        co_await unpausedSeconds(kBlinkSeconds);
    }
    // Four toggles leave the bubble showing, so it is hidden here. The vehicle stayed invincible
    // through the blinking, 3 seconds in all for a duration of 2.
    show(Grp_Shield, false);
    vehicleDamage->b_Invincibility = b_IsShieldActivated = false;
}

}  // namespace QX::Generics
