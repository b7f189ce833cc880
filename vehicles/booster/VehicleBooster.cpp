/*
 * Turns requests for a boost into extra speed, paid for from a gauge. A player's button or a
 * computer pilot's step starts the `boost` routine, which drains the gauge and holds `b_Booster`;
 * by that flag, each frame raises or lowers `currentBoost`. A boost zone first sets the strength
 * and length for a computer pilot by its place in the race, then runs `methodsList`. An explosion
 * ends the boost and goes back to the base values.
 */
#include "vehicles/booster/VehicleBooster.h"

#include "core/race/CamRef.h"
#include "core/records/DataRef.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/layout/Widget.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/path/TrackTriggers.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/base/VehiclePrefabInit.h"
#include "vehicles/camera/BoostShakeCam.h"
#include "vehicles/damage/VehicleDamage.h"
#include "vehicles/input/VehicleInputs.h"

namespace QX::Generics {

REGISTER(VehicleBooster) {
    FIELDS(BoostGauge, HowManyBoost, HowManyBoostRef, boosterDurationSpeed, boosterDurationSpeedRef,
           boosterCoolDownSpeed, speedToReachMaxBooster, speedToReachMinBooster, methodsList);
    FIELDS(BoosterOn, BoosterOff, aSourceBoosterSound, sfxOn, sfxOff, rectBoosterBar, refWidthBoosterBar);
    METHODS(bInitVehicleBooster, B_AIEnableBooster, B_EnableBoosterPowerUp, BoosterSkakeCamOn, BoosterSkakeCamOff);
}

namespace {

constexpr float kShortestSeconds = 0.1F;
constexpr float kLongestSeconds = 1000;
constexpr float kReloadWait = 2;
constexpr float kExplosionSlowdown = 100;
constexpr float kPercent = 0.01F;

constexpr int kLowestCounter = -10;
constexpr int kHighestCounter = 4;
// Percent of boost for each step of the counter.
constexpr float kLeadStep = 10;
constexpr std::array<float, 3> kCatchUpStepByDifficulty{2, 3, 7.5F};

// An index past the end takes the last entry: in a list of three, 7 reads entry 2. The list must
// not be empty.
template <class List>
const auto& entryOrLast(const List& list, int index) {
    return list.at(std::min(index, countOf(list) - 1));
}

}  // namespace

// The inputs and the damage component must sit on the same object as the booster.
void VehicleBooster::onFirstRun() {
    VehicleInputs& inputs = *object().get<VehicleInputs>();
    inputs.BoosterGetKeyPressed.subscribe(*this, &VehicleBooster::BoosterGetKeyPressed);
    inputs.BoosterGetKeyReleased.subscribe(*this, &VehicleBooster::BoosterGetKeyReleased);
    VehicleDamage& damage = *object().get<VehicleDamage>();
    damage.VehicleExplosionAction.subscribe(*this, &VehicleBooster::VehicleExplosion);
    damage.VehicleRespawnPart2.subscribe(*this, &VehicleBooster::VehicleRespawnPart2);
}

bool VehicleBooster::bInitVehicleBooster() {
    // Without a row, the values already in the fields stay.
    if (const auto* row = vehiclePrefabInit->vehicleRow()) {
        // Both durations are divisors later on, so they are kept above zero.
        const auto limited = [](float duration) { return std::clamp(duration, kShortestSeconds, kLongestSeconds); };
        HowManyBoost = HowManyBoostRef = isHuman() ? row->boosterPower : row->boosterPowerAI;
        boosterDurationSpeedRef = limited(isHuman() ? row->boosterDuration : row->boosterDurationAI);
        boosterDurationSpeed = boosterDurationSpeedRef;
        boosterCoolDownSpeed = limited(isHuman() ? row->boosterCooldown : row->boosterCooldownAI);
    }
    return finishInit();
}

void VehicleBooster::onUpdate() {
    if (!isRunning()) return;
    CoolDownTimer();
    // While a player's input is withheld, `currentBoost` holds its value and neither event is
    // raised.
    if (isComputerFlown() || vehicleInfo->b_IsPlayerInputAvailable) Booster();
}

void VehicleBooster::Booster() {
    if (b_Booster && vehicleInfo->b_IsVehicleAvailableToMove && !vehicleInfo->b_IsRespawn) {
        // By default the boost takes two thirds of a second to climb to 100, and a full second to
        // fall back.
        currentBoost = moveTowards(currentBoost, HowManyBoost, speedToReachMaxBooster * deltaTime());
        BoosterOn.raise();
    } else {
        currentBoost = moveTowards(currentBoost, 0, speedToReachMinBooster * deltaTime());
        BoosterOff.raise();
    }
}

void VehicleBooster::CoolDownTimer() {
    // A player who holds the button on an empty gauge gets no refill until it is released.
    if (vehicleInfo->b_IsRespawn || (!isComputerFlown() && !b_ButtonUp)) return;
    if (isComputerFlown()) {
        WaitBeforeReloadBooster = kReloadWait;
    } else if (!b_Booster) {
        WaitBeforeReloadBooster = moveTowards(WaitBeforeReloadBooster, kReloadWait, deltaTime());
    }
    // The exact comparison works because `moveTowards` stops on its target.
    if (WaitBeforeReloadBooster == kReloadWait)
        setGauge(moveTowards(BoostGauge, 1, deltaTime() / boosterCoolDownSpeed));
}

void VehicleBooster::BoosterGetKeyPressed() {
    if (!isRunning() || b_Booster || BoostGauge <= 0 || !vehicleInfo->b_IsPlayerInputAvailable) return;
    b_ButtonUp = false;
    startBoost();
}

void VehicleBooster::BoosterGetKeyReleased() {
    if (isGamePaused()) return;
    b_Booster = false;
    b_ButtonUp = true;
}

bool VehicleBooster::B_AIEnableBooster() {
    // Only a full gauge will do. The step returns true either way, so a refusal does not stall the
    // list.
    if (!b_Booster && BoostGauge == 1 && isComputerFlown()) startBoost();
    return true;
}

void VehicleBooster::startBoost() {
    // After a release, the earlier routine may still be waiting out its last frame, and would then
    // clear `b_Booster` under the new boost.
    stopRoutines();
    startRoutine(boost());
}

Routine VehicleBooster::boost() {
    b_Booster = true;
    WaitBeforeReloadBooster = 0;
    playForPlayer(sfxOn);
    // It keeps its own count, since a computer pilot's gauge refills even while it boosts. The first frame counts.
    for (float gauge = BoostGauge; gauge > 0;) {
        // With a duration of 2, a frame of 0.02 seconds takes 0.01 off the gauge.
        gauge = moveTowards(gauge, 0, unpausedDeltaTime() / boosterDurationSpeed);
        setGauge(gauge);
        // Ends the local count only: what is left stays in `BoostGauge` for the next boost.
        if (!b_Booster) gauge = 0;
        co_await nextFrame();
    }
    playForPlayer(sfxOff);
    b_Booster = false;
}

void VehicleBooster::VehicleExplosion() {
    stopRoutines();
    if (!isComputerFlown()) setGauge(0);
    currentBoost = moveTowards(currentBoost, 0, kExplosionSlowdown * deltaTime());
    if (aSourceBoosterSound) aSourceBoosterSound->stop();
    HowManyBoost = HowManyBoostRef;
    boosterDurationSpeed = boosterDurationSpeedRef;
    // The stopped routine can no longer clear `b_Booster`, so the release handler does it.
    BoosterGetKeyReleased();
}

void VehicleBooster::VehicleRespawnPart2() {
    if (!isComputerFlown()) setGauge(1);
}

void VehicleBooster::showGaugeOn(Ref<Widget> bar) {
    rectBoosterBar = bar;
    // The width has to be read before `setGauge` rescales the bar.
    refWidthBoosterBar = bar ? bar->size.x : 0;
    setGauge(BoostGauge);
}

void VehicleBooster::setGauge(float value) {
    BoostGauge = value;
    // A bar 200 wide shows a gauge of 0.25 at 50.
    if (rectBoosterBar && !isComputerFlown()) rectBoosterBar->size.x = BoostGauge * refWidthBoosterBar;
}

void VehicleBooster::playForPlayer(const Asset<AudioClip>& clip) {
    if (aSourceBoosterSound && clip && !isComputerFlown()) aSourceBoosterSound->playClip(clip);
}

void VehicleBooster::onTriggerEnter(Collider& other) {
    if (!isReady() || !isComputerFlown()) return;
    if (const auto zone = other.object().get<TriggerAIBooster>()) enterZone(*zone);
}

void VehicleBooster::enterZone(const TriggerAIBooster& zone) {
    const auto& rows = difficultyRecords().at(menuSelection().currentDifficulty).aICarParams;
    // With `aiBooster` 80 and a bonus of 20 the ratio is 1; a zone at 50 percent then makes
    // `HowManyBoost` half of its base value.
    difficultyRatio = (entryOrLast(rows, playerNumber()).aiBooster + nextZoneBonus()) * kPercent;
    HowManyBoost = difficultyRatio * HowManyBoostRef * zone.boostInPercentage * kPercent;
    boosterDurationSpeed = boosterDurationSpeedRef * zone.durationInPercentage * kPercent;
    // The strength and length are set before the steps, one of which may start the boost.
    CallMethods_Pc::Call_A_Method(methodsList);
}

/// Moves the catch-up counter on by one zone, and returns what it adds to this zone's boost, in percent.
float VehicleBooster::nextZoneBonus() {
    const bool isBehind = !IsAIInFrontOfPlayers();
    const bool wasBehind = std::exchange(bLastTriggerIsBehind, isBehind);
    // Changing sides restarts the count, and that zone adds nothing.
    if (isBehind != wasBehind) {
        counter = 0;
        return 0;
    }
    // Uses the counter from before the decrement: from 0, zones in the lead add 0, -10, -20 and so
    // on down to -100.
    if (!isBehind) return kLeadStep * static_cast<float>(std::exchange(counter, std::max(counter - 1, kLowestCounter)));
    // Here the counter grows before its use: from 0, with a step of 3, zones add 3, 6, 9, 12 and
    // then stay at 12.
    counter = std::min(counter + 1, kHighestCounter);
    return entryOrLast(kCatchUpStepByDifficulty, menuSelection().currentDifficulty) * static_cast<float>(counter);
}

bool VehicleBooster::IsAIInFrontOfPlayers() const {
    // Racer 0, or a race without standings, gets false, which `nextZoneBonus` counts as behind.
    if (playerNumber() == 0 || !LapCounterAndPosition::instance) return false;
    const auto& standings = LapCounterAndPosition::instance->posList;
    if (!hasIndex(standings, playerNumber())) return false;
    const auto isAheadOf = [&](int player) { return standings[playerNumber()].RacePos < standings[player].RacePos; };
    // In split screen, leading one of the two players is enough.
    return isAheadOf(0) || (menuSelection().isSplitScreen() && isAheadOf(1));
}

void VehicleBooster::BoosterSkakeCamOn() {
    if (const auto shake = playersShake(); shake && !isComputerFlown()) shake->ShakeStart();
}

void VehicleBooster::BoosterSkakeCamOff() {
    // Also for the autopilot, which may take over in the middle of a player's boost.
    if (const auto shake = playersShake()) shake->ShakeStop();
}

Ref<BoostShakeCam> VehicleBooster::playersShake() const {
    // The player number doubles as the index of the camera, so a vehicle without its own gets
    // null.
    if (!isHuman() || !CamRef::instance || !hasIndex(CamRef::instance->listCameras, playerNumber())) return nullptr;
    return CamRef::instance->listCameras[playerNumber()]->object().getInParents<BoostShakeCam>();
}

}  // namespace QX::Generics
