/*
 * Eases the aircraft's speed towards the slider's value in each frame and writes it out in knots.
 * takeOver has to supply the aircraft before the delayed InitilizeController runs, which sets the
 * starting speed and fetches the body; until then onUpdate does nothing. The boost methods switch
 * effects on and off and time their end, leaving the slider and the speed alone.
 */
#include "career/flight/AirplaneSpeedHandler.h"

#include "career/mission/CareerNumbers.h"
#include "career/mission/LevelManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "kits/filters/PictureFilters.h"
#include "kits/trail/BoostTrail.h"
#include "vehicles/aircraft/AircraftOutfit.h"
#include "vehicles/aircraft/AirplaneController.h"

REGISTER(AirplaneSpeedHandler) {
    FIELDS(levelManager, speedSlider, speedText, cameraFilterPack_FX_Drunk, lerpTime, accleration, boostAccleration);
    METHODS(InitilizeController, BoostPickupCollected, EnableBoost, DisableBoost, DisableTrail, UpdateSpeed, KillTween);
}

namespace {

constexpr float kSpawnDelay = 0.1F;
constexpr float kLerpsPerSecond = 60;
/// Closing a share of the gap never arrives, and the readout would stay one knot short.
constexpr float kArrivalGap = 0.005F;
constexpr float kGravityBelowSpeed = 1;
constexpr float kBoostSeconds = 5;
constexpr float kTrailTimeDivisor = 6;

}  // namespace

void AirplaneSpeedHandler::onFirstRun() {
    acclerationSpeed = accleration;
    callAfter(kSpawnDelay, "InitilizeController");
}

void AirplaneSpeedHandler::takeOver(QX::VYR::AirplaneController& aircraft) {
    airplaneController = aircraft;
    const Asset<QX::VYR::AircraftType> type = aircraft.object().get<QX::VYR::AircraftOutfit>()->type;
    // Both the slider's range and lerpTime are scaled in place, so a second call would compound
    // them: 100 at a topSpeed of 1.2 becomes 120, then 144.
    speedSlider->maxValue = std::round(speedSlider->maxValue * type->topSpeed);
    lerpTime *= type->throttleResponse;
}

void AirplaneSpeedHandler::InitilizeController() {
    if (!airplaneController) return;
    speedSlider->setValue(static_cast<float>(levelManager->ReturnPlayerStartSpeed()));
    airplaneController->reachMaxAccSpeed = airplaneController->defaultSpeed = 0;
    // The template's own cap is that of a race's flying start.
    airplaneController->currentSpeed = speedSlider->value;
    trailEffect = airplaneController->object().getInChildren<BoostTrail>(Search::All);
    rb = airplaneController->rb;
}

void AirplaneSpeedHandler::onUpdate() {
    if (!rb) return;
    float& speed = airplaneController->speed;
    rb->useGravity = speed < kGravityBelowSpeed;
    // The power makes the easing independent of the frame rate. With lerpTime 0.1, a frame at 60
    // per second closes 0.1 of the gap, and one at 30 closes 1 - 0.9 * 0.9 = 0.19, the same as two
    // short ones. The clamp keeps the base from going negative.
    const float share = 1 - std::pow(1 - clamp01(lerpTime), deltaTime() * kLerpsPerSecond);
    if (speed >= 0) speed = lerp(speed, speedSlider->value, share);
    // A frame in which no time passes has a share of 0 and must not move the speed, not even by
    // this last snap.
    if (share > 0 && std::abs(speed - speedSlider->value) < kArrivalGap) speed = speedSlider->value;

    const int knots = static_cast<int>(speed * kKnotsPerSpeed);
    // The text is rebuilt only when the whole number changes; the initial -1 makes a standing
    // aircraft show its 0.
    if (knots != std::exchange(shownKnots_, knots)) speedText->text = fmt::format("<b>{}</b><gap>KTS", knots);
}

void AirplaneSpeedHandler::BoostPickupCollected() {
    EnableBoost();
    cancelCalls("DisableBoost");
    // A trail end still pending from an earlier boost would cut off the effects of this one.
    cancelCalls("DisableTrail");
    callAfter(kBoostSeconds, "DisableBoost");
}

void AirplaneSpeedHandler::EnableBoost() {
    acclerationSpeed = boostAccleration;
    showBoost(true);
}

void AirplaneSpeedHandler::DisableBoost() {
    acclerationSpeed = boostAccleration / 2;
    // ReturnTimeToLerp divides by acclerationSpeed, so the normal value may return only after this
    // line. With a gap of 30 and a boostAccleration of 20, the trail lasts 30 / 10 / 6 = 0.5
    // seconds more.
    callAfter(ReturnTimeToLerp(speedSlider->value) / kTrailTimeDivisor, "DisableTrail");
    acclerationSpeed = accleration;
}

void AirplaneSpeedHandler::DisableTrail() {
    showBoost(false);
}

float AirplaneSpeedHandler::ReturnTimeToLerp(float value) const {
    return airplaneController ? std::abs(airplaneController->speed - value) / acclerationSpeed : 0;
}

void AirplaneSpeedHandler::showBoost(bool visible) {
    if (cameraFilterPack_FX_Drunk) cameraFilterPack_FX_Drunk->setEnabled(visible);
    if (!trailEffect) return;
    trailEffect->setEnabled(visible);
    if (trailEffect->nitroSound) trailEffect->nitroSound->setEnabled(visible);
}
