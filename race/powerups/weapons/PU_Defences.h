#pragma once

#include "core/idioms/Idioms.h"

namespace QX::Generics {

class VehicleDamage;

/// Gives a vehicle its full life back.
struct PU_Repair {
    Asset<AudioClip> repairSound;
    float aVolume = 1;
    Ref<SceneObject> effect;

    void RepairVehicle(const SceneObject& obj, Ref<AudioSource> aSource) const;
    void InitRepairPowerUp() {}
};

/// Makes a vehicle invincible for a while, inside a bubble.
struct PU_Shield {
    static constexpr int kNoLifeSeen = -1;

    Ref<SceneObject> Grp_Shield;
    Asset<AudioClip> shieldSound;
    float aVolume = 1;
    /// Seconds before the blinking, which adds one more.
    float shieldDuration = 2;
    /// The shield is up, or a computer pilot is about to raise it.
    bool b_IsShieldActivated = false;
    int lastLifePoints = kNoLifeSeen;

    void InitShieldPowerUp() { b_IsShieldActivated = false; }
    /// A computer pilot asks for its shield when its life changes, or new pickups lie ahead.
    void CheckAIEnabledShield(const VehicleDamage& vehicleDamage, bool b_IsPowerUpDetected);
    Routine ShieldForceFieldRoutine(Ref<AudioSource> aSource, Ref<VehicleDamage> vehicleDamage, float duration);
};

}  // namespace QX::Generics
