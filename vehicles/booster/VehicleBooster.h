#pragma once

#include "vehicles/base/VehicleComponent.h"

namespace engine {
class AudioClip;
class AudioSource;
class Widget;
}  // namespace engine

namespace QX::Generics {

class BoostShakeCam;
class TriggerAIBooster;

/// Spends a gauge on extra speed: while a player holds the button, or when a computer pilot enters a boost zone.
class VehicleBooster : public VehicleComponent {
public:
    float BoostGauge = 1;
    bool b_Booster = false;
    /// The extra speed now, which rises to `HowManyBoost`.
    float currentBoost = 0;
    float HowManyBoost = 100;
    float HowManyBoostRef = 100;
    /// Seconds that a full gauge lasts.
    float boosterDurationSpeed = 2;
    float boosterDurationSpeedRef = 2;
    /// Seconds that an empty gauge takes to fill.
    float boosterCoolDownSpeed = 1;
    float speedToReachMaxBooster = 150;
    float speedToReachMinBooster = 100;
    float WaitBeforeReloadBooster = 0;
    bool b_ButtonUp = false;

    /// A computer pilot's catch-up: grows at each zone that finds it behind the players, shrinks while it leads.
    int counter = 0;
    bool bLastTriggerIsBehind = false;
    float difficultyRatio = 0;
    /// Run when a computer pilot enters a boost zone.
    StepList methodsList;

    /// One of the two is raised every frame.
    SceneEvent<> BoosterOn;
    SceneEvent<> BoosterOff;
    Ref<AudioSource> aSourceBoosterSound;
    Asset<AudioClip> sfxOn;
    Asset<AudioClip> sfxOff;
    Ref<Widget> rectBoosterBar;
    float refWidthBoosterBar = 0;

    bool bInitVehicleBooster();
    void BoosterGetKeyPressed();
    void BoosterGetKeyReleased();
    bool B_AIEnableBooster();
    bool B_EnableBoosterPowerUp() { return true; }
    void CoolDownTimer();
    bool IsAIInFrontOfPlayers() const;
    void VehicleExplosion();
    void VehicleRespawnPart2();
    void BoosterSkakeCamOn();
    void BoosterSkakeCamOff();

    /// Shows the gauge on `bar`, whose present width stands for a full one.
    void showGaugeOn(Ref<Widget> bar);

    void onTriggerEnter(Collider& other) override;

protected:
    void onFirstRun() override;
    void onUpdate() override;

private:
    void Booster();
    void startBoost();
    Routine boost();
    void setGauge(float value);
    void playForPlayer(const Asset<AudioClip>& clip);
    float nextZoneBonus();
    void enterZone(const TriggerAIBooster& zone);
    Ref<BoostShakeCam> playersShake() const;
};

}  // namespace QX::Generics
