#pragma once

#include "race/powerups/weapons/Strike.h"

namespace QX::Generics {

class PowerUpsAIDetectVehicle;

/// A vehicle's missile launcher, and its warning of the missiles that fly at it. A camera's index is its player's.
class PU_Missile {
public:
    using Targets = std::vector<Ref<SceneObject>>;

    Asset<Template> missilePrefab;
    /// The launch points, used in turn. Their +z is the direction of flight.
    std::vector<Ref<SceneObject>> instantiatePosition;
    int howManyMissiles = 3;
    int currentMissileNumber = 0;
    float fireRate = 0.15F;  // seconds between two missiles
    int lifeCost = -2;
    bool b_Is_Missile_Available = true;
    Asset<AudioClip> missileSound;
    float aVolume = 1;

    /// A player's salvo is spread over this many of the opponents seen between the two distances.
    int HowManyTargets = 3;
    float detectedTargetMinDistance = 25;
    float detectedTargetMaxDistance = 170;
    /// A computer pilot's salvo goes to the target of this.
    Ref<PowerUpsAIDetectVehicle> DetectVehicleFront;

    void InitMissilePowerUp(bool b_RefAI, PowerUpsSystem& upsSystem);
    /// The answer lasts until the next call.
    const Targets& returnVisibleEnemies(int whichCamToCheck);
    void DisplayUIMissileTargets(int whichCamToCheck);
    static void hideMarkers(int whichCamToCheck);

    /// A player's salvo; and a computer pilot's lock-on and salvo.
    Routine InstantiateMissilePrefabRoutine(Ref<AudioSource> aSource, int whichCamToCheck);
    Routine MissileAIRoutine(Ref<AudioSource> aSource, int whichCamToCheck);
    void instantiateMissile(Ref<AudioSource> aSource, Ref<SceneObject> visibleEnemy);
    void DisableMissilePowerUp(int whichCamToCheck);
    Ref<PowerUpsSystem> target() const;

    void AddToMissileToTheList(Ref<SceneObject> missile);

private:
    bool isInRange(const PowerUpsSystem& enemy) const;
    Routine salvo(Ref<AudioSource> aSource, Targets targets, int whichCamToCheck);
    Routine WaitUntilAllMissileDestroyed();
    bool isThreatened();

    Ref<PowerUpsSystem> powerUpsSystem;
    int currentInstantiatePos = 0;
    int timesLoaded_ = 0;
    Targets visible_;
    std::vector<Ref<SceneObject>> missileFollowThisVehicle;
    bool isMissileLoked = false;
};

}  // namespace QX::Generics
