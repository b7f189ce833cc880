/*
 * Aims and fires a vehicle's salvos, and warns that vehicle while missiles follow it. A player's
 * targets come from what the camera sees, a computer pilot's from its detector after up to two
 * lock-ons; both end in salvo(), which deals the missiles out and then empties the launcher. A
 * missile in flight registers with the launcher of the vehicle that it chases, and one routine
 * there blinks the warning until no missile is left. InitMissilePowerUp has to come before any
 * firing, because it supplies the powerUpsSystem that the firing code relies on.
 */
#include "race/powerups/weapons/PU_Missile.h"

#include <span>

#include "core/race/CamRef.h"
#include "core/race/PowerUpsSceneRef.h"
#include "engine/render/Camera.h"
#include "race/flags/VehiclesVisibleByTheCamList.h"
#include "race/powerups/weapons/PU_MissilePrefab.h"
#include "race/powerups/weapons/PowerUpsAIDetectVehicle.h"
#include "vehicles/base/VehicleInfo.h"

namespace QX::Generics {

namespace {

constexpr int kLockOns = 2;
constexpr float kWarningPhaseSeconds = 0.25F;
const LockWarning kMissileWarning{159, {1, 0.5F, 0, 0.55F}};

// Without a scene object or an entry for this player the span is empty, so the loops over it do
// nothing.
std::span<const Ref<SceneObject>> markersOf(int player) {
    const Ref<PowerUpsSceneRef> scene = PowerUpsSceneRef::instance;
    if (!scene || !hasIndex(scene->listUIMissileTargetsByPlayer, player)) return {};
    return scene->listUIMissileTargetsByPlayer[player].listUIMissileTargets;
}

}  // namespace

REGISTER(PU_Missile) {
    FIELDS(missilePrefab, instantiatePosition, howManyMissiles, fireRate, lifeCost, missileSound, aVolume,
           HowManyTargets, detectedTargetMinDistance, detectedTargetMaxDistance, DetectVehicleFront);
}

void PU_Missile::InitMissilePowerUp(bool /*b_RefAI*/, PowerUpsSystem& upsSystem) {
    if (!powerUpsSystem) powerUpsSystem = upsSystem;
    currentInstantiatePos = 0;
    b_Is_Missile_Available = true;
    currentMissileNumber = howManyMissiles;
    // Numbers the loads, so that a salvo can tell whether a reload came while it was firing.
    ++timesLoaded_;
}

const PU_Missile::Targets& PU_Missile::returnVisibleEnemies(int whichCamToCheck) {
    visible_.clear();
    const Ref<VehiclesVisibleByTheCamList> sight = VehiclesVisibleByTheCamList::instance;
    // An unavailable launcher sees nobody, which also makes DisplayUIMissileTargets switch its
    // markers off.
    if (!b_Is_Missile_Available || !sight || !hasIndex(sight->listVehiclesVisibleByCamera, whichCamToCheck)) {
        return visible_;
    }
    const std::vector<bool>& isSeen = sight->listVehiclesVisibleByCamera[whichCamToCheck].listVehiclesVisible;
    // Targets are taken in roster order and not by distance; the search stops once HowManyTargets
    // have been found.
    for (int i = 0; i < countOf(isSeen) && countOf(visible_) < HowManyTargets; ++i) {
        if (!isSeen[i] || !sight->listVehicles[i]) continue;
        const Ref<PowerUpsSystem> enemy = sight->listVehicles[i]->object().get<PowerUpsSystem>();
        if (isExposed(enemy) && isInRange(*enemy)) visible_.emplace_back(enemy->object());
    }
    return visible_;
}

bool PU_Missile::isInRange(const PowerUpsSystem& enemy) const {
    const float distance = glm::distance(enemy.object().position(), powerUpsSystem->object().position());
    // Both limits are excluded: with the defaults, an enemy at exactly 25 or 170 is out of range.
    return distance > detectedTargetMinDistance && distance < detectedTargetMaxDistance;
}

void PU_Missile::DisplayUIMissileTargets(int whichCamToCheck) {
    const Targets& enemies = returnVisibleEnemies(whichCamToCheck);
    const auto markers = markersOf(whichCamToCheck);
    // Runs over the markers and not the enemies, so that spare markers are hidden: with three
    // markers and one enemy, the first is placed and the other two go dark.
    for (int i = 0; i < countOf(markers); ++i) {
        markers[i]->setActive(i < countOf(enemies));
        if (i >= countOf(enemies)) continue;
        const Camera& camera = *CamRef::instance->listCameras.at(whichCamToCheck);
        markers[i]->setPosition({Vec2(camera.worldToScreen(enemies[i]->position())), 0});
    }
}

void PU_Missile::hideMarkers(int whichCamToCheck) {
    for (const Ref<SceneObject>& marker : markersOf(whichCamToCheck)) show(marker, false);
}

// This is a plain function that returns a routine: the markers go and the targets are chosen at
// the call. salvo takes its list by value, so a later returnVisibleEnemies, which refills
// visible_, cannot change the targets of a salvo under way.
Routine PU_Missile::InstantiateMissilePrefabRoutine(Ref<AudioSource> aSource, int whichCamToCheck) {
    hideMarkers(whichCamToCheck);
    return salvo(aSource, returnVisibleEnemies(whichCamToCheck), whichCamToCheck);
}

Ref<PowerUpsSystem> PU_Missile::target() const {
    return DetectVehicleFront ? DetectVehicleFront->target() : nullptr;
}

Routine PU_Missile::MissileAIRoutine(Ref<AudioSource> aSource, int whichCamToCheck) {
    const auto isArmed = [this] { return target() && powerUpsSystem->holds(PowerUpId::kMissile); };
    b_Is_Missile_Available = false;
    bool isOn = true;
    // The target is read anew for each lock-on, so the two may warn different vehicles. If the
    // warned vehicle may not be attacked after the wait, isOn ends the attempt.
    for (int lock = 0; isOn && lock < kLockOns && isArmed(); ++lock) {
        const Ref<PowerUpsSystem> locked = target();
        if (mayBeAttacked(locked)) co_await lockOn(locked, kMissileWarning);
        isOn = mayBeAttacked(locked);
    }
    // isArmed is asked once more because the last lock-on took time. It also guarantees that the
    // detector and its hull exist for the next line.
    if (isOn && isArmed()) {
        const Targets targets{DetectVehicleFront->currentPlaneDetected};
        co_await salvo(aSource, targets, whichCamToCheck);
    } else {
        // A failed attempt costs no missile, and the launcher may try again.
        b_Is_Missile_Available = true;
    }
}

Routine PU_Missile::salvo(Ref<AudioSource> aSource, Targets targets, int whichCamToCheck) {
    const int load = timesLoaded_;
    // A launcher that is respawning stops its salvo early.
    for (int i = 0; i < howManyMissiles && !powerUpsSystem->vehicleInfo->b_IsRespawn; ++i) {
        // Targets take turns: three missiles at two targets go to 0, 1 and 0. With no target, each
        // missile gets null and flies straight.
        instantiateMissile(aSource, targets.empty() ? nullptr : targets[i % countOf(targets)]);
        co_await unpausedSeconds(fireRate);
    }
    // Missiles that were picked up during the salvo are not a part of it.
    if (load == timesLoaded_) DisableMissilePowerUp(whichCamToCheck);
}

void PU_Missile::instantiateMissile(Ref<AudioSource> aSource, Ref<SceneObject> visibleEnemy) {
    const SceneObject& point = *instantiatePosition.at(currentInstantiatePos);
    // The missile starts as a child of the vehicle's group and so moves along with it, until
    // PU_MissilePrefab::release detaches it.
    SceneObject& missile = instantiate(missilePrefab, {powerUpsSystem->Grp_PowerUps});
    missile.setPose(point);
    missile.get<PU_MissilePrefab>()->Init(visibleEnemy, *powerUpsSystem, lifeCost);
    playOn(aSource, missileSound, aVolume);
    // With two launch points the index runs 0, 1, 0. It carries on from one shot to the next, and
    // a load sets it back to 0.
    currentInstantiatePos = wrapIndex(currentInstantiatePos + 1, countOf(instantiatePosition));
    --currentMissileNumber;
}

void PU_Missile::DisableMissilePowerUp(int whichCamToCheck) {
    currentMissileNumber = 0;
    b_Is_Missile_Available = false;
    if (!powerUpsSystem->isComputerFlown()) hideMarkers(whichCamToCheck);
}

void PU_Missile::AddToMissileToTheList(Ref<SceneObject> missile) {
    missileFollowThisVehicle.push_back(missile);
    // One routine serves the whole list: a missile that arrives while it runs only joins the list.
    if (!isMissileLoked && powerUpsSystem) powerUpsSystem->startRoutine(WaitUntilAllMissileDestroyed());
}

Routine PU_Missile::WaitUntilAllMissileDestroyed() {
    isMissileLoked = true;
    // Each pass hides the warning, and every other pass starts it again, beginning with the first:
    // lit for 0.25 seconds, dark for 0.25.
    for (bool isLit = true; isThreatened(); isLit = !isLit) {
        show(powerUpsSystem->objPlayerLocked, false);
        if (isLit) {
            powerUpsSystem->startRoutine(
                powerUpsSystem->PlayerLockedWarningRoutine(kMissileWarning.textID, kMissileWarning.color));
        }
        co_await unpausedSeconds(kWarningPhaseSeconds);
    }
    isMissileLoked = false;
}

/// Forgets the missiles that have exploded. A launcher that has fired gives no warning until it is reloaded.
bool PU_Missile::isThreatened() {
    std::erase_if(missileFollowThisVehicle, [this](const Ref<SceneObject>& missile) {
        // A missile counts as gone once its body is hidden, although its object stays until the
        // explosion is over.
        return !b_Is_Missile_Available || !missile || !missile->child(0).isActive();
    });
    return !missileFollowThisVehicle.empty();
}

}  // namespace QX::Generics
