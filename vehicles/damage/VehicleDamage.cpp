/*
 * Takes a vehicle from damage through explosion to respawn. Lost life, swept impact points and
 * collisions all lead to `explodeAt`, which stores the point and raises `VehicleExplosionAction`;
 * this component's own subscriber to that event shows the explosion and starts the respawn
 * routine. The routine picks a checkpoint and then raises `VehicleRespawnPart1` and
 * `VehicleRespawnPart2`, in that order. `b_IsRespawn` is set all the while: it makes `canCrash`
 * false and keeps a further explosion event from starting a second respawn.
 */
#include "vehicles/damage/VehicleDamage.h"

#include "core/idioms/Replay.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Casts.h"
#include "engine/render/effects/ParticleSystem.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/laps/LapCounterBadge.h"
#include "race/path/Path.h"
#include "race/pilot/VehiclePathFollow.h"
#include "race/powerups/PowerUpsSystemAssistant.h"
#include "race/powerups/hud/DamageOverlays.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/base/VehiclePrefabInit.h"

namespace QX::Generics {

REGISTER(VehicleDamage) {
    FIELDS(lifePoints, b_Invincibility, invincibilityDuration, offsetDistanceMax, objExplosion, aSourceExplosion,
           aSourceHit, damageParticle, impactPosList, listLayersUsedBylayerMask);
    FIELDS(CustomInit, VehicleExplosionAction, VehicleRespawnPart1, VehicleRespawnPart2);
    METHODS(bInitVehicleDamage, DestroyPlane, UpdateDamageParticleFx, SetInvisibility, UILifeGaugeUpdate, InitBloodFx,
            InitUIBulletDelegate, CheckMineCollision);
}

namespace {

constexpr float kPlayerWreckSeconds = 1;
constexpr float kComputerWreckSeconds = 2.5F;
constexpr float kPlacedSeconds = 1;
constexpr float kSmokePerLifePoint = 0.5F;
/// How far along the track a respawned vehicle looks.
constexpr float kFacingDistance = 20;

Quat facing(const Path& track, Vec3 from, float distance) {
    // Aims from `from` at the track 20 units beyond `distance`. The start may lie off the path, as
    // a checkpoint can, and the vehicle then turns back towards it.
    return lookRotation(normalized(track.pointAt(distance + kFacingDistance) - from));
}

}  // namespace

void VehicleDamage::onFirstRun() {
    // The mask is built once, so a later change to the slot list does not reach the impact checks.
    layerMask = maskOf(listLayersUsedBylayerMask);
    VehicleExplosionAction.subscribe(*this, &VehicleDamage::VDVehicleExplosion);
    UpdateDamageParticleFx(0);
}

bool VehicleDamage::bInitVehicleDamage() {
    if (const auto* row = vehiclePrefabInit->vehicleRow()) {
        // Both get the same value, because `respawn` refills `lifePoints` from `refLifePoints`.
        lifePoints = refLifePoints = isHuman() ? row->damageResistance : row->damageResistanceAI;
    }
    // Raised after the life points are set, so that listeners can read them.
    CustomInit.raise();
    return finishInit();
}

void VehicleDamage::LifeUpdate(int value, int whatTypeOfDammage, Asset<AudioClip> hitSound, float hitVolume) {
    // Comes before the sign of `value` is looked at, so invincibility holds back gains as well as
    // damage.
    if (b_Invincibility) return;
    lifePoints += value;
    if (!isComputerFlown()) playOn(aSourceHit, hitSound, hitVolume);
    if (damageParticle) damageParticle->rateOverDistance += static_cast<float>(std::abs(value)) * kSmokePerLifePoint;
    if (value < 0) VehicleLoseLife.raise(whatTypeOfDammage);
    if (value > 0) VehicleWinLife.raise(whatTypeOfDammage);
    // From 10 life points, a value of -4 leaves 6 and adds 2 to the smoke rate; another -6 leaves
    // 0 and blows the vehicle up where it is.
    if (lifePoints <= 0) explodeAt(object().position());
}

void VehicleDamage::UpdateDamageParticleFx(int value) {
    if (damageParticle) damageParticle->rateOverDistance = static_cast<float>(value);
}

void VehicleDamage::explodeAt(Vec3 point) {
    ImpactPosition = point;
    VehicleExplosionAction.raise();
}

void VehicleDamage::DestroyPlane(Ref<SceneObject> _impactPosition) {
    showExplosion(_impactPosition->position());
}

void VehicleDamage::VDVehicleExplosion() {
    // Sets the flag and reads its old value in one step: only the first explosion gets past, until
    // `respawn` clears the flag.
    if (std::exchange(vehicleInfo->b_IsRespawn, true)) return;
    showExplosion(ImpactPosition);
    startRoutine(respawn());
}

void VehicleDamage::showExplosion(Vec3 point) {
    if (objExplosion) objExplosion->setPosition(point);
    replay(objExplosion);
    if (aSourceExplosion) aSourceExplosion->play();
}

Routine VehicleDamage::respawn() {
    vehicleInfo->b_IsVehicleAvailableToMove = false;
    UpdateDamageParticleFx(0);
    // With the second wait below, a computer-flown vehicle is out for 3.5 seconds and any other
    // for 2.
    co_await unpausedSeconds(isComputerFlown() ? kComputerWreckSeconds : kPlayerWreckSeconds);

    // The point and the rotation have to be stored before `VehicleRespawnPart1`, so that its
    // listeners find the new place.
    respawnPoint = GetClosestCheckpoint();
    VehicleRespawnPart1.raise();
    co_await unpausedSeconds(kPlacedSeconds);

    // Listeners run while the vehicle still cannot move and has its old life points. Those that
    // need it flying, such as the camera, have to wait for that themselves.
    VehicleRespawnPart2.raise();
    lifePoints = refLifePoints;
    vehicleInfo->b_IsRespawn = false;
    vehicleInfo->b_IsVehicleAvailableToMove = true;
}

Routine VehicleDamage::InvincibiltyRoutine(Ref<SceneObject> Grp_EnemyDetector) {
    // Set before the wait, so the vehicle is covered until the detector group is active and for
    // the full duration after it. Without a group there is no wait.
    b_Invincibility = true;
    co_await until([&] { return !Grp_EnemyDetector || Grp_EnemyDetector->isActive(); });
    if (const auto weapons = object().get<PowerUpsSystemAssistant>()) {
        const Ref<AudioSource> source = object().get<PowerUpsSystem>()->aSourcePowerUps;
        // The shield runs as a routine of its own, so its time passes alongside the wait below and
        // does not add to it.
        startRoutine(weapons->puShield.ShieldForceFieldRoutine(source, *this, invincibilityDuration));
    }
    co_await unpausedSeconds(invincibilityDuration);
    b_Invincibility = false;
}

void VehicleDamage::SetInvisibility(bool state) {
    b_Invincibility = state;
    const auto weapons = object().get<PowerUpsSystemAssistant>();
    if (!state || !weapons) return;
    object().get<PowerUpsSystem>()->DisableAllPowerUps();
    weapons->stopRoutines();
    show(weapons->puShield.Grp_Shield, true);
}

void VehicleDamage::InitBloodFx() {
    handToOverlays(&BloodFx::InitBloodFx);
}

void VehicleDamage::InitUIBulletDelegate() {
    handToOverlays(&BulletFx::InitBulletFx);
}

/// Only a player has a screen, and only their own overlays hear this vehicle.
template <class Overlay>
void VehicleDamage::handToOverlays(void (Overlay::*init)(VehicleDamage&)) {
    if (!isHuman()) return;
    for (const Ref<Overlay>& overlay : findComponents<Overlay>(Search::All)) {
        // Taking the init method as a member pointer lets one search serve both overlay types;
        // `Overlay` is deduced from the method passed.
        if (overlay->ID == playerNumber()) std::invoke(init, *overlay, *this);
    }
}

void VehicleDamage::onTriggerEnter(Collider& other) {
    // A wrecked or waiting vehicle sets off no mine by touching it. A direct call to
    // `CheckMineCollision` skips this test.
    if (canCrash()) CheckMineCollision(other.object());
}

void VehicleDamage::CheckMineCollision(Ref<SceneObject> inObj) {
    const Ref<PU_MineCollider> link = inObj ? inObj->get<PU_MineCollider>() : nullptr;
    if (link && link->pU_MinePrefab) link->pU_MinePrefab->touch(*object().get<PowerUpsSystem>());
}

Ref<Path> VehicleDamage::ownTrack() const {
    const auto follower = object().get<VehiclePathFollow>();
    return follower ? follower->Track : nullptr;
}

Vec3 VehicleDamage::GetClosestCheckpoint() {
    const Ref<Path> track = ownTrack();
    // On this early return `checkPointID` and `respawnRotation` keep their earlier values.
    if (!track || track->checkpoints.empty()) return {};

    const auto distanceTo = [&](const Ref<SceneObject>& checkpoint) {
        return glm::distance(checkpoint->position(), object().position());
    };
    const auto nearest = std::ranges::min_element(track->checkpoints, {}, distanceTo);
    // Must be set before `NewRotationAfterRespawn` is called below, since that method reads it. If
    // two checkpoints are equally near, the first in the list is taken.
    checkPointID = static_cast<int>(nearest - track->checkpoints.begin());
    if (checkPointID == 0 && LapCounterAndPosition::instance) {
        const float distance = respawnDistanceAtStartLine(*track);
        respawnRotation = NewRotationAfterRespawnDist(distance);
        return track->pointAt(distance);
    }
    respawnRotation = NewRotationAfterRespawn();
    return (*nearest)->position();
}

/// On the side of the line where the vehicle died, so that it neither loses a lap nor gains one.
float VehicleDamage::respawnDistanceAtStartLine(const Path& track) const {
    const auto& badges = LapCounterAndPosition::instance->lapCounterBadgeList;
    const Ref<LapCounterBadge> badge = entryOrNone(badges, playerNumber());
    const bool isBeforeLine = badge && !badge->Lock && badge->bIsPlayerIntoBufferZone;
    const auto& distances = track.checkpointsDistanceFromPathStart;
    // With checkpoints at 0, 300 and 600 and an offset of 50, a vehicle in the buffer zone with an
    // unlocked badge returns at 600, and any other at 50. A player with no badge counts as past
    // the line.
    return isBeforeLine ? distances[track.checkpoints.size() - 1] : distances[0] + offsetDistanceMax;
}

Quat VehicleDamage::NewRotationAfterRespawn() const {
    const Path& track = *ownTrack();
    const int index = wrapIndex(checkPointID, countOf(track.checkpoints));
    return facing(track, track.checkpoints[index]->position(), track.checkpointsDistanceFromPathStart[index]);
}

Quat VehicleDamage::NewRotationAfterRespawnDist(float dist) const {
    const Path& track = *ownTrack();
    return facing(track, track.pointAt(dist), dist);
}

bool VehicleDamage::canCrash() const {
    return isReady() && vehicleInfo->b_IsVehicleAvailableToMove && !vehicleInfo->b_IsRespawn;
}

void VehicleDamage::onUpdate() {
    if (canCrash()) {
        checkImpacts();
    } else {
        // Forgets the old positions, so the first frame after a respawn only records new ones.
        // Otherwise the jump to the checkpoint would be cast as a line and could hit whatever lies
        // between.
        lastPosList_.clear();
    }
}

void VehicleDamage::checkImpacts() {
    // Has to be read before the resize, which fills the list.
    const bool hasLastPositions = !lastPosList_.empty();
    lastPosList_.resize(impactPosList.size());
    for (std::size_t i = 0; i < impactPosList.size(); ++i) {
        const Vec3 position = impactPosList[i]->position();
        const Vec3 last = std::exchange(lastPosList_[i], position);
        if (!hasLastPositions || last == position) continue;
        // Casts along the way covered since the last frame, so thin obstacles are not skipped: at
        // 100 units per second and 50 frames per second a point moves 2 units at a time. The first
        // hit ends the loop, as one explosion is enough.
        if (const auto hit = castLine(last, position, layerMask)) return explodeAt(hit->point);
    }
}

/// At a glancing angle the hull slides along the ground, and no impact point ever passes through it.
void VehicleDamage::onCollisionEnter(const Collision& collision) {
    if (canCrash() && layerMask.has(collision.other.object().layer)) explodeAt(collision.point);
}

}  // namespace QX::Generics
