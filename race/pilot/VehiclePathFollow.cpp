/*
 * Moves a progress point along the vehicle's own copy of the track and keeps a target ahead of it.
 * Initialisation copies the scene's track holder and creates the target; each frame then places
 * the markers, advances the progress, turns the pivots to the aim point and wraps the distance at
 * the end of a lap. `progressDistance` is the shared state: the markers and the lap progression
 * follow from it, and a change of route sets it anew.
 */
#include "race/pilot/VehiclePathFollow.h"

#include "race/laps/LapCounterAndPosition.h"
#include "race/path/PathRef.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {
// In look-aheads.
constexpr float kFarMarker = 4;
constexpr float kNearMarker = 1.5F;
/// The part of its gap to the vehicle that the progress point closes in a frame.
constexpr float kCatchUpShare = 0.5F;
/// Metres by which a player's progress may differ from the lap counter's measure.
constexpr float kLargestDrift = 150;
}  // namespace

REGISTER(VehiclePathFollow) {
    FIELDS(TargetPart1Prefab, targetNextPointTurnCheckPos, targetPart4, objLookAtTargetX, objLookAtTargetY,
           nextPointDistance, offsetAIPos, reachOffsetTargetSpeed, refOverridePositionToPath, b_MoveAvailable);
    METHODS(bInitVehiclePathFollow, ForcedFollowThePath, VehicleExplosion);
}

void VehiclePathFollow::onFirstRun() {
    if (const Ref<VehicleDamage> damage = object().get<VehicleDamage>()) {
        damage->VehicleExplosionAction.subscribe(*this, &VehiclePathFollow::VehicleExplosion);
    }
    // Starting at the default offset keeps the target from sliding sideways in the first frames.
    currentOffsetAIPos = currentTargetOffsetAIPos = offsetAIPos;
}

bool VehiclePathFollow::bInitVehiclePathFollow() {
    // A scene without a track still finishes initialisation; `pathExist` stays false and the
    // updates do nothing.
    if (PathRef::instance) {
        copyTrack();
        createTarget();
    }
    return finishInit();
}

void VehiclePathFollow::copyTrack() {
    // The whole holder is copied, so that a splice into this vehicle's loop leaves the other
    // racers' loops alone.
    const SceneObject& holder = PathRef::instance->object();
    const Ref<PathRef> copy = instantiate(holder, {.parent = holder.parent()}).get<PathRef>();
    Track = copy->Track;
    objColliderForcedFollowTHePath = copy->BonusSpot;
    // A length above 0 is also what makes the divisions in `onUpdate` valid.
    pathExist = Track && Track->pathLength > 0;
}

void VehiclePathFollow::createTarget() {
    // The second reference lets `ForcedFollowThePath` put `target` back.
    refPathTarget = target = instantiate(TargetPart1Prefab);
    target->name = fmt::format("P{}_Target", playerNumber());
    target->child(0).name = target->name + "_Part2";
}

void VehiclePathFollow::NewOffsetTarget(Vec2 newOffset, bool b_DefaultOffset) {
    currentTargetOffsetAIPos = b_DefaultOffset ? offsetAIPos : newOffset;
}

void VehiclePathFollow::onUpdate() {
    if (!isRunning() || !pathExist) return;
    if (target) follow();
    if (progressDistance > Track->pathLength) {
        // On a loop of 1000 m, 1012.5 becomes 12.5, which keeps the overshoot.
        progressDistance = std::fmod(progressDistance, Track->pathLength);
        ++lapCounter;
    }
    lapProgression = progressDistance / Track->pathLength;
}

void VehiclePathFollow::follow() {
    currentOffsetAIPos =
        moveTowards(currentOffsetAIPos, currentTargetOffsetAIPos, reachOffsetTargetSpeed * deltaTime());
    placeAhead(*target, 1);
    // This check stands for both markers, so `targetPart4` must be set whenever the other one is.
    if (targetNextPointTurnCheckPos) {
        placeAhead(*targetNextPointTurnCheckPos, kFarMarker);
        placeAhead(*targetPart4, kNearMarker);
    }
    advanceProgress();
    if (!isComputerFlown()) keepNearLapCounter();
    aimPivots();
}

void VehiclePathFollow::placeAhead(SceneObject& marker, float lookAheads) const {
    const float distance = progressDistance + lookAheads * nextPointDistance;
    // The offset is turned by the rotation from the marker's previous placing, as the new one is
    // only set by this call.
    marker.setPose(Track->pointAt(distance) + marker.rotation() * Vec3(currentOffsetAIPos, 0),
                   lookRotation(Track->directionAt(distance)));
}

void VehiclePathFollow::advanceProgress() {
    const Vec3 toProgressPoint = Track->TargetPositionOnPath(progressDistance) - object().position();
    // A negative product means that the vehicle has passed the progress point. From 6 m behind,
    // the point moves up by 3 m; it never moves back here, so a vehicle flying the wrong way
    // leaves it waiting.
    if (glm::dot(toProgressPoint, Track->directionAt(progressDistance)) < 0) {
        progressDistance += kCatchUpShare * glm::length(toProgressPoint);
    }
}

void VehiclePathFollow::keepNearLapCounter() {
    const LapCounterAndPosition::PosInfo* standing = LapCounterAndPosition::standingOf(playerNumber());
    if (!standing) return;
    distPPath = progressDistance - standing->lastPathDistance;
    // At 400 m against the counter's 240 m the drift is 160 m, so the progress jumps to 240; up to
    // 150 m it is left alone.
    if (std::abs(distPPath) > kLargestDrift) progressDistance = standing->lastPathDistance;
}

void VehiclePathFollow::aimPivots() const {
    const Vec3 aimPoint = target->child(0).position();
    const auto aim = [&](Ref<SceneObject> pivot, Vec3 freeAxis) {
        if (!pivot) return;
        pivot->lookAt(aimPoint);
        // `lookAt` turns the pivot about all axes; the product then clears every local angle but
        // the one on `freeAxis`.
        pivot->setLocalEuler(pivot->localEuler() * freeAxis);
    };
    aim(objLookAtTargetY, kUp);
    aim(objLookAtTargetX, kRight);
}

}  // namespace QX::Generics
