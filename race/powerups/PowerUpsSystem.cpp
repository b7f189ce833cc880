/*
 * Keeps track of the one power-up a vehicle holds and passes control to the handlers configured
 * for it. Init turns the configured lists into handler lists of the same order, which later steps
 * rely on. A touched pickup goes through the change rules, then replaces what is held, and from
 * then on the update of each frame calls the handler at the held id. Handlers answer through
 * shared state: they read the key flags and the ray result, and call `NewPowerUp` when the
 * power-up is spent. Apart from this, attacks on the vehicle are counted in timed windows.
 */
#include "race/powerups/PowerUpsSystem.h"

#include "core/records/DataRef.h"
#include "core/text/CurrentText.h"
#include "engine/physics/Casts.h"
#include "engine/ui/graphics/Image.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/pilot/VehiclePathFollow.h"
#include "race/powerups/pickups/PowerUpsItems.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/booster/VehicleBooster.h"
#include "vehicles/camera/Cam_Follow.h"
#include "vehicles/damage/VehicleDamage.h"
#include "vehicles/input/VehicleInputs.h"

namespace QX::Generics {

namespace {

using Entries = std::vector<PowerUpsSystem::PowerUpInit>;

/// The players get a quiet start: racers from this roster index on hold their fire for one of these times.
constexpr int kFirstDelayedRacer = 2;
constexpr std::array kStartDelays{5.F, 10.F, 15.F, 20.F};

// Pushes a null for an entry without an object instead of skipping it. Position is the power-up id
// in three of the lists and leads back to the entry's `ID` in the others, so a gap would shift
// everything behind it.
template <class Handler>
void resolve(const Entries& entries, std::vector<Ref<Handler>>& handlers) {
    handlers.clear();
    for (const auto& entry : entries) {
        handlers.push_back(entry.objSelectionsRules ? entry.objSelectionsRules->get<Handler>() : nullptr);
    }
}

template <class Handler>
using Operation = void (Handler::*)(PUInfo);

// Walks the handlers but reads the ids from `entries`, so the configured list must not shrink
// after `findHandlers` has run.
template <class Handler>
void callEach(PowerUpsSystem& system, const Entries& entries, const std::vector<Ref<Handler>>& handlers,
              Operation<Handler> operation) {
    for (int i = 0; i < countOf(handlers); ++i) {
        if (handlers[i]) (*handlers[i].*operation)({system, entries[i].ID});
    }
}

// The held id is both the index and the `ID` passed on; the entry's own `ID` plays no part here.
// An id outside the list, or one with a null handler, does nothing.
template <class Handler>
void callForHeld(PowerUpsSystem& system, const std::vector<Ref<Handler>>& handlers, Operation<Handler> operation) {
    const int held = system.currentPowerUps;
    if (hasIndex(handlers, held) && handlers[held]) (*handlers[held].*operation)({system, held});
}

void showWarning(SceneObject& sign, int txtID, Color color) {
    sign.setActive(true);
    if (const auto image = sign.get<Image>()) image->color = color;
    if (const auto text = sign.getInChildren<CurrentText>()) text->NewTextWithSpecificID(txtID, 0);
}

}  // namespace

REGISTER(PowerUpsSystem::PowerUpInit) {
    FIELDS(objSelectionsRules, ID);
}

REGISTER(PowerUpsSystem) {
    FIELDS(Grp_EnemyDetector, Grp_PowerUps, aSourcePowerUps, aSourceWarning, objPlayerLocked, hitTaken,
           distancePowerUpsDetection, listLayersUsedBylayerMaskPowerDetection, b_PowerUpsAllowed, bKeepSelectedPowerUp,
           howManyAttackAllowed, timerDuration);
    FIELDS(puInitUIList, objPUInitList, puDisableList, puAIUpdateList, puplayerUpdateList, puOnTriggerEnterList,
           puAllowToChangePUList);
    METHODS(bInitPowerUpsSystem, NewPowerUp, DisableAllPowerUps, SetIsPowerUpAvailable);
}

// The vehicle must carry both VehicleDamage and VehicleInputs, as they are used here without a
// test.
void PowerUpsSystem::onFirstRun() {
    layerMaskPowerDetection = maskOf(listLayersUsedBylayerMaskPowerDetection);
    vehicleBooster = object().get<VehicleBooster>();
    vehicleDamage = object().get<VehicleDamage>();
    vehicleDamage->VehicleExplosionAction.subscribe(*this, &PowerUpsSystem::VehicleExplosion);
    vehicleDamage->VehicleRespawnPart2.subscribe(*this, &PowerUpsSystem::VehicleRespawn);
    VehicleInputs& inputs = *object().get<VehicleInputs>();
    inputs.PowerUpGetKeyDown.subscribe(*this, &PowerUpsSystem::PowerUpGetKeyDown);
    inputs.PowerUpGetKeyUp.subscribe(*this, &PowerUpsSystem::PowerUpGetKeyUp);
}

Ref<Cam_Follow> PowerUpsSystem::playerRig() const {
    const std::vector<Ref<Cam_Follow>> rigs = Cam_Follow::rigsOf(playerNumber());
    return !isPlayerFlown() || rigs.empty() ? nullptr : rigs.back();
}

// `findHandlers` has to come first, since the UI and init calls walk the lists it fills.
// `NewPowerUp` comes after the handlers' init, so its listeners then hear that nothing is held.
bool PowerUpsSystem::bInitPowerUpsSystem() {
    findHandlers();
    reportUnhandledPickups();
    if (isPlayerFlown()) initForPlayer();
    if (playerNumber() >= kFirstDelayedRacer && menuSelection().HowManyPlayer > 0) startRoutine(delayActivation());
    callEach(*this, objPUInitList, powerUpInit, &IPowerUpSystemInit<PUInfo>::InitPowerUp);
    NewPowerUp(PowerUpId::kNone);
    return finishInit();
}

void PowerUpsSystem::findHandlers() {
    resolve(puInitUIList, powerUpUIInit);
    resolve(objPUInitList, powerUpInit);
    resolve(puDisableList, powerUpDisable);
    resolve(puAIUpdateList, powerUpAIUpdate);
    resolve(puplayerUpdateList, powerUpPlayerUpdate);
    resolve(puOnTriggerEnterList, powerUpOnTriggerEnter);
    resolve(puAllowToChangePUList, powerAllowToChangePU);
}

// The three lists are indexed by power-up id, so an id passes if it lies within all of them. With
// seven entries in each, ids 0 to 6 pass and 7 does not.
bool PowerUpsSystem::hasHandlersFor(int powerUp) const {
    return hasIndex(puAIUpdateList, powerUp) && hasIndex(puplayerUpdateList, powerUp) &&
           hasIndex(puOnTriggerEnterList, powerUp);
}

void PowerUpsSystem::reportUnhandledPickups() const {
    for (const Ref<PowerUpsItems>& pickup : findComponents<PowerUpsItems>()) {
        if (hasHandlersFor(pickup->PowerType)) continue;
        logError("{} gives power-up {}, for which the aircraft has no handler", pickup->object().path(),
                 pickup->PowerType);
    }
}

// Swaps the vehicle's own detector for the one on the camera rig. The old one is hidden before the
// new one is shown, so if both are the same object it still ends up active.
void PowerUpsSystem::initForPlayer() {
    if (const Ref<Cam_Follow> rig = playerRig(); rig && rig->Grp_EnemyDetector) {
        show(std::exchange(Grp_EnemyDetector, rig->Grp_EnemyDetector), false);
        Grp_EnemyDetector->setActive(true);
    }
    callEach(*this, puInitUIList, powerUpUIInit, &IPUSystemUIInit<PUInfo>::InitPowerUpUI);
}

// Draws one of the four delays and holds back `onUpdate` until it has passed. Pickups are not held
// back by this flag: `onTriggerEnter` does not test it.
Routine PowerUpsSystem::delayActivation() {
    delayBeforeActivation = kStartDelays[rng().range(0, countOf(kStartDelays))];
    b_IsDelayComplete = false;
    co_await unpausedSeconds(delayBeforeActivation);
    b_IsDelayComplete = true;
}

// The field is set before the event is raised, so a listener that reads `currentPowerUps` sees the
// new id. The event is raised even if the id is unchanged, as when a machine gun is reloaded.
void PowerUpsSystem::NewPowerUp(int newPowerUp) {
    currentPowerUps = newPowerUp;
    NewPowerUpSelected.raise(newPowerUp);
}

// Calls each handler in the list, whatever is held, and leaves `currentPowerUps` as it is.
void PowerUpsSystem::DisableAllPowerUps() {
    callEach(*this, puDisableList, powerUpDisable, &IPUSystemDisable<PUInfo>::DisablePowerUp);
}

// `b_IsKeyPressedDown` stays true over many frames, until the key is released, a pickup is taken
// or the vehicle explodes. Handlers that should act once per press also need `b_IsKeyPressed`.
void PowerUpsSystem::PowerUpGetKeyDown() {
    b_IsKeyPressedDown = true;
    b_IsKeyPressedUp = false;
}

void PowerUpsSystem::PowerUpGetKeyUp() {
    b_IsKeyPressedUp = true;
    b_IsKeyPressed = b_IsKeyPressedDown = false;
}

// Handlers run only during the race: not before the start delay is over, nor for a vehicle without
// a standing or one that has finished.
void PowerUpsSystem::onUpdate() {
    if (!isRunning() || !b_IsDelayComplete) return;
    const LapCounterAndPosition::PosInfo* standing = LapCounterAndPosition::standingOf(playerNumber());
    if (!standing || standing->IsRaceComplete) return;
    isComputerFlown() ? AICases() : PlayerCases();
}

// The ray result is stored before the handler runs, so the pilot decides on what lies ahead in
// this frame.
void PowerUpsSystem::AICases() {
    // Only the handlers read the ray, so a pilot who holds nothing need not cast it.
    b_IsPowerUpDetected = !holds(PowerUpId::kNone) && Grp_EnemyDetector &&
                          castRay(Grp_EnemyDetector->position(), Grp_EnemyDetector->forward(),
                                  distancePowerUpsDetection, layerMaskPowerDetection);
    if (!holds(PowerUpId::kNone)) callForHeld(*this, powerUpAIUpdate, &IPUSysUpdateAI<PUInfo>::AIUpdatePowerUp);
}

void PowerUpsSystem::PlayerCases() {
    if (holds(PowerUpId::kNone)) return;
    callForHeld(*this, powerUpPlayerUpdate, &IPUSysUpdateplayer<PUInfo>::PlayerUpdatePowerUp);
}

// The handler check comes before the rules, so a pickup with an unknown id is left alone and
// `take` is not reached.
void PowerUpsSystem::onTriggerEnter(Collider& other) {
    if (!isReady() || !b_PowerUpsAllowed || !vehicleInfo->b_IsPlayerInputAvailable) return;
    const Ref<PowerUpsItems> pickup = other.object().get<PowerUpsItems>();
    if (pickup && hasHandlersFor(pickup->PowerType) && mayTake(*pickup)) take(*pickup);
}

// One rule that agrees is enough; null entries are skipped, and an empty list allows nothing. For
// a player who holds a machine gun and touches another, rule 1 refuses because something is held,
// then rule 2 allows the reload.
bool PowerUpsSystem::mayTake(PowerUpsItems& pickup) {
    for (int i = 0; i < countOf(powerAllowToChangePU); ++i) {
        const auto& rule = powerAllowToChangePU[i];
        if (rule && rule->AllowToChangePowerUp({*this, pickup, puAllowToChangePUList[i].ID})) return true;
    }
    return false;
}

// The order matters. Clearing the key flags keeps a key that is still down from firing the new
// power-up. The disable handlers run while the old id is still held, and the new id must be set
// before `callForHeld` looks it up. No event is raised here; that is left to the handler's own
// `NewPowerUp`.
void PowerUpsSystem::take(PowerUpsItems& pickup) {
    b_IsKeyPressedDown = b_IsKeyPressedUp = false;
    DisableAllPowerUps();
    currentPowerUps = pickup.PowerType;
    if (const auto follower = object().get<VehiclePathFollow>()) follower->NewOffsetTarget({}, true);
    callForHeld(*this, powerUpOnTriggerEnter, &IPUSysOnTriggerEnter<PUInfo>::OnTriggerEnterPowerUp);
    pickup.PowerUpItemActivated(!isComputerFlown() && playerNumber() == 1);
}

// Unlike in `take`, the held id is cleared first, so the disable handlers find nothing held. The
// detector stays hidden until `VehicleRespawn` shows it again.
void PowerUpsSystem::VehicleExplosion() {
    NewPowerUp(PowerUpId::kNone);
    b_IsKeyPressed = b_IsKeyPressedDown = b_IsKeyPressedUp = false;
    show(Grp_EnemyDetector, false);
    DisableAllPowerUps();
    startRoutine(vehicleDamage->InvincibiltyRoutine(Grp_EnemyDetector));
}

// The running window is stopped before the count is cleared. Otherwise the next attack, finding 0,
// would start a second window beside the old one, which would later wipe the new count.
void PowerUpsSystem::VehicleRespawn() {
    window_.stop();
    howManyAttackDetected = 0;
    b_EnemyAttackAllowed = true;
    show(Grp_EnemyDetector, true);
}

// The attack that lifts the count from 0 opens the window, and later ones only add to it. With 3
// allowed, the first three can warn the player and the fourth does not. A warning that is still
// sounding is not started over.
void PowerUpsSystem::PlayerLockedWarning(int txtID, Color color) {
    if (howManyAttackDetected++ == 0) window_ = startRoutine(attackWindow());
    const bool isSounding = aSourceWarning && aSourceWarning->isPlaying();
    if (!isComputerFlown() && !isSounding && !vehicleInfo->b_IsRespawn &&
        howManyAttackDetected <= howManyAttackAllowed) {
        startRoutine(PlayerLockedWarningRoutine(txtID, color));
    }
}

// Ends early on one attack too many. With 3 allowed and 10 seconds, a fourth attack at second 6
// bars attacks until about second 16, while three or fewer just let the count return to 0 at
// second 10. Resetting the count at the end is what lets a new window open.
Routine PowerUpsSystem::attackWindow() {
    const auto isOverrun = [this] { return howManyAttackDetected > howManyAttackAllowed; };
    for (UnpausedTimer timer(timerDuration); !isOverrun() && timer.tick();) co_await nextFrame();
    if (isOverrun()) {
        b_EnemyAttackAllowed = false;
        co_await unpausedSeconds(timerDuration);
    }
    b_EnemyAttackAllowed = true;
    howManyAttackDetected = 0;
}

// The sound sets the length of the warning: the sign is hidden once the source has stopped
// playing. Without a source no sign is shown.
Routine PowerUpsSystem::PlayerLockedWarningRoutine(int txtID, Color color) {
    logInfo("Warning");
    if (isComputerFlown() || !aSourceWarning) co_return;
    aSourceWarning->play();
    if (objPlayerLocked) showWarning(*objPlayerLocked, txtID, color);
    co_await until([this] { return !aSourceWarning->isPlaying(); });
    show(objPlayerLocked, false);
}

}  // namespace QX::Generics
