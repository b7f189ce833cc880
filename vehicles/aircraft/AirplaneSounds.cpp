/*
 * Drives the aircraft's sounds from the throttle, the dive angle and the held turn. For aircraft
 * not flown by the computer, onUpdate calls fallSound each frame after the throttle has moved, so
 * volume and pitch follow the new value. ModifiedSpeed and ModifiesWindVolume bring the same two
 * volumes in by a tween instead.
 */
#include "engine/audio/AudioSource.h"
#include "kits/tweens/Tweens.h"
#include "race/pilot/VehicleAI.h"
#include "vehicles/aircraft/AirplaneController.h"
#include "vehicles/base/VehicleInfo.h"

namespace QX::VYR {

namespace {

constexpr float kFadeSeconds = 1;
/// A one-second fade that starts afresh every frame closes its gap at about this rate.
constexpr float kFadeRate = 2;
constexpr float kEngineVolumeAtFullThrottle = 4;
constexpr float kSteepestDiveVolume = 0.7F;
constexpr float kSteepestPitchShift = 0.4F;

void approachVolume(Ref<AudioSource> source, float volume) {
    if (source) source->volume = lerp(source->volume, clamp01(volume), dampFactor(kFadeRate, deltaTime()));
}

}  // namespace

float AirplaneController::CheckAngle() const {
    return VehicleAI::angleToForward(*target_01, *target_02);
}

void AirplaneController::fallSound() {
    angle = CheckAngle();
    const bool isDiving = angle < 0;
    // Both angles are negative in a dive, so the volume is positive: -45 of -85 degrees gives
    // 0.37. Level flight and climbs are silent.
    if (aSourceFallSound) aSourceFallSound->volume = isDiving ? angle * kSteepestDiveVolume / pitchMin : 0;
    // Before the release the throttle stands at 0, although the aircraft flies.
    if (vehicleInfo->b_IsPlayerInputAvailable) {
        approachVolume(aSourceEngineSound, engineVolume());
        approachVolume(aSourceWind, windVolume());
    }
    if (aSourceEngineSound) {
        // A dive raises the pitch and a climb lowers it: with limits of 85 degrees, 42.5 down adds
        // 0.2 and 42.5 up takes 0.2 away.
        const float strain = angle * kSteepestPitchShift / (isDiving ? pitchMin : -pitchMax);
        const float wanted = enginePitch + offsetPitch + strain;
        // The pitch moves by at most 1 a second, so a sudden change of angle does not make it
        // jump.
        aSourceEngineSound->pitch = moveTowards(aSourceEngineSound->pitch, wanted, deltaTime());
    }
    // A wreck stays silent, whether it respawns or not.
    const bool isInTheAir = !vehicleInfo->b_IsRespawn && vehicleInfo->b_IsVehicleAvailableToMove;
    if (aSourceWind && !aSourceWind->isPlaying() && isHuman() && isInTheAir) aSourceWind->play();
}

void AirplaneController::ModifiedSpeed() {
    tweenVolume(aSourceEngineSound, clamp01(engineVolume()), kFadeSeconds);
}

void AirplaneController::ModifiesWindVolume() {
    tweenVolume(aSourceWind, windVolume(), kFadeSeconds);
}

float AirplaneController::engineVolume() const {
    // Can exceed 1, so callers clamp it. With a slider of 100, a throttle of 10 gives 0.4 and 25
    // is already full volume.
    return speed / maxSpeedSlider * kEngineVolumeAtFullThrottle;
}

float AirplaneController::windVolume() const {
    return speed > kIdleSpeed ? 1 : 0;
}

void AirplaneController::playTurnSounds() {
    const int turn = returnlastLeftRightValue();
    // The exchange stores the new state even when it returns, so a held turn sounds once, when it
    // begins.
    if (turn == std::exchange(lastLeftRight, turn)) return;
    if (b_Left && aSourceLeftSound) aSourceLeftSound->play();
    if (b_Right && aSourceRightSound) aSourceRightSound->play();
}

}  // namespace QX::VYR
