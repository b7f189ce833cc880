#pragma once

#include "core/Game.h"

namespace engine {
class AudioSource;
}

namespace QX::Generics {

class GrpPowerUp;

/// A pickup. It spins in place, hides when it is taken, and comes back a little later.
class PowerUpsItems : public Component {
public:
    /// The power-up id that it gives.
    int PowerType = 0;
    Ref<SceneObject> Grp_Item;
    Ref<AudioSource> aSource;
    /// Played as it is taken.
    Ref<SceneObject> burst;
    bool b_HideItemWhenActivated = true;
    bool b_EnableRotation = true;
    /// Spins in step with all the others, rather than at its own `rotationSpeed`.
    bool rotationOverrideByGrp_PowerUp = true;
    float rotationSpeed = 100;  // degrees a second

    void PowerUpItemActivated(bool bIsPlayerTwo);
    bool isArmed() const;
    void checkData() const override;

private:
    void onFirstRun() override;
    void onUpdate() override;
    void setArmed(bool armed);
    Routine rearm(bool bIsPlayerTwo);

    Ref<Collider> boxCollider;
    Ref<GrpPowerUp> grpPowerUp;
};

/// Holds all of a scene's pickups, and the spinner that they copy. Without its object the race has no power-ups.
class PowerUpsItemsGlobalParams : public Component {
public:
    static inline Ref<PowerUpsItemsGlobalParams> instance;

    bool b_EnableRotation = true;
    float rotationSpeed = 100;  // degrees a second
    Ref<SceneObject> refRotation;

private:
    void onCreate() override;
    void onUpdate() override;
};

}  // namespace QX::Generics
