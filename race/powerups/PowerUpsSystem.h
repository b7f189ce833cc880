#pragma once

#include "race/powerups/PowerUpHandlers.h"
#include "vehicles/base/VehicleComponent.h"

namespace QX::Generics {

class Cam_Follow;
class VehicleBooster;
class VehicleDamage;

/// A weapon has cost a vehicle life. The two vehicles are given by roster index.
struct WeaponHit {
    static constexpr int kNobody = -1;

    int powerUp;
    int attacker;
    int victim;
    bool isFatal;
};

/// Holds a vehicle's one power-up, takes pickups, runs the handlers, and limits how often enemies may attack it.
class PowerUpsSystem : public VehicleComponent {
public:
    struct PowerUpInit {
        /// The object whose component implements the list's interface.
        Ref<SceneObject> objSelectionsRules;
        int ID = 0;
    };
    /// Its `ID` is a rule number.
    using PowerUpChangePowerUpRules = PowerUpInit;

    int currentPowerUps = PowerUpId::kNone;
    bool b_PowerUpsAllowed = true;
    bool bKeepSelectedPowerUp = true;
    /// Raised with the id of what is now held.
    Event<int> NewPowerUpSelected;
    Event<WeaponHit> hitScored;
    SceneEvent<WeaponHit> hitTaken;

    Ref<VehicleDamage> vehicleDamage;
    Ref<VehicleBooster> vehicleBooster;
    /// Aims along its +z. A player's is replaced by the one of their camera.
    Ref<SceneObject> Grp_EnemyDetector;
    /// Carries missiles until they are released.
    Ref<SceneObject> Grp_PowerUps;
    Ref<AudioSource> aSourcePowerUps;
    Ref<AudioSource> aSourceWarning;
    /// Shown while `aSourceWarning` plays, with the warning's colour on its image and its text below it.
    Ref<SceneObject> objPlayerLocked;

    /// Set by a handler once it has acted on a press.
    bool b_IsKeyPressed = false;
    bool b_IsKeyPressedDown = false;
    bool b_IsKeyPressedUp = false;

    /// A computer pilot uses up what it holds when this ray meets the next pickups.
    float distancePowerUpsDetection = 200;
    std::vector<LayerSlot> listLayersUsedBylayerMaskPowerDetection;
    LayerMask layerMaskPowerDetection;
    bool b_IsPowerUpDetected = false;
    float delayBeforeActivation = 0;
    bool b_IsDelayComplete = true;

    /// One attack too many within `timerDuration` bars all attacks for as long again.
    bool b_EnemyAttackAllowed = true;
    int howManyAttackDetected = 0;
    int howManyAttackAllowed = 3;
    float timerDuration = 10;

    /// These four are walked in order.
    std::vector<PowerUpInit> puInitUIList;
    std::vector<PowerUpInit> objPUInitList;
    std::vector<PowerUpInit> puDisableList;
    std::vector<PowerUpChangePowerUpRules> puAllowToChangePUList;
    /// These three are indexed by power-up id.
    std::vector<PowerUpInit> puAIUpdateList;
    std::vector<PowerUpInit> puplayerUpdateList;
    std::vector<PowerUpInit> puOnTriggerEnterList;

    bool bInitPowerUpsSystem();
    void NewPowerUp(int newPowerUp);
    void DisableAllPowerUps();
    void SetIsPowerUpAvailable(bool state) { b_PowerUpsAllowed = state; }
    bool holds(int powerUp) const { return currentPowerUps == powerUp; }
    /// The camera rig of the player who flies it, if any.
    Ref<Cam_Follow> playerRig() const;

    void PowerUpGetKeyDown();
    void PowerUpGetKeyUp();
    void VehicleExplosion();
    void VehicleRespawn();

    /// Counts an attack on this vehicle, and warns its player with that text of folder 0.
    void PlayerLockedWarning(int txtID, Color color);
    Routine PlayerLockedWarningRoutine(int txtID, Color color);

    void onTriggerEnter(Collider& other) override;

private:
    void onFirstRun() override;
    void onUpdate() override;
    void findHandlers();
    bool hasHandlersFor(int powerUp) const;
    void reportUnhandledPickups() const;
    void initForPlayer();
    Routine delayActivation();
    void AICases();
    void PlayerCases();
    bool mayTake(PowerUpsItems& pickup);
    void take(PowerUpsItems& pickup);
    Routine attackWindow();

    std::vector<Ref<IPUSystemUIInit<PUInfo>>> powerUpUIInit;
    std::vector<Ref<IPowerUpSystemInit<PUInfo>>> powerUpInit;
    std::vector<Ref<IPUSystemDisable<PUInfo>>> powerUpDisable;
    std::vector<Ref<IPUSysUpdateAI<PUInfo>>> powerUpAIUpdate;
    std::vector<Ref<IPUSysUpdateplayer<PUInfo>>> powerUpPlayerUpdate;
    std::vector<Ref<IPUSysOnTriggerEnter<PUInfo>>> powerUpOnTriggerEnter;
    std::vector<Ref<IPUAllowToChangePU<PUAllowChange>>> powerAllowToChangePU;
    RoutineHandle window_;
};

}  // namespace QX::Generics
