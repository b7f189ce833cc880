#pragma once

#include "race/powerups/weapons/Strike.h"

namespace QX::Generics {

class PowerUpsAIDetectVehicle;

/// Drops a vehicle's mines behind it.
class PU_Mine {
public:
    Asset<Template> minePrefab;
    Ref<SceneObject> instantiatePosition;
    int howManyMines = 2;
    int howManyMinesAI = 1;
    int currentMineNumber = 0;
    float timeBetweenTwoMines = 1;
    bool b_IsMineActivated = false;
    /// A computer pilot may start a drop.
    bool b_IsMineAvailable = false;
    /// Looks backwards.
    Ref<PowerUpsAIDetectVehicle> aiDetectVehicle;

    Asset<AudioClip> mineSound;
    float aVolume = 1;
    /// Grows at the drop point: it warns whoever follows a computer pilot.
    Ref<SceneObject> objMineFeedback;
    AmmoIcons listUIMine;

    /// The first call sets it up, and each later one reloads it.
    void InitMinePowerUp(bool b_RefAI, PowerUpsSystem& powerUpsSystem);
    /// These start their routines on `host`.
    void InstantiateMinePrefab(Ref<AudioSource> aSource, Component& host);
    void CheckAIEnabledMine(Ref<AudioSource> aSource, bool b_IsPowerUpDetected, Component& host);

private:
    Routine AIWait(Ref<AudioSource> aSource, Ref<Component> host);
    Routine AIWaitBetweenTwoMine();
    Routine PlayerFeedbackRoutine(float duration) const;

    Ref<PowerUpsSystem> system_;
    bool b_IsInitDone = false;
    bool b_AI = false;
};

/// A mine that has been dropped. It blinks at the end of its life.
class PU_MinePrefab : public Component {
public:
    bool infiniteLifeTime = false;
    float lifeTime = 20;
    Ref<SceneObject> Grp_Mine;
    /// Grows in the first second, to show how far the mine reaches.
    Ref<SceneObject> Grp_Circle;
    Curve animCircleGrow;
    Ref<PowerUpsSystem> owner;

    /// Explodes that vehicle and goes; an invincible one passes by.
    void touch(PowerUpsSystem& vehicle);
    void DestroyMine();

private:
    void onFirstRun() override;
    Routine live();
};

/// Leads from a collider to its mine.
class PU_MineCollider : public Component {
public:
    Ref<PU_MinePrefab> pU_MinePrefab;
};

}  // namespace QX::Generics
