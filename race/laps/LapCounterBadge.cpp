/*
 * Finds crossings by casting a line from where each impact point was in the last update to where
 * it is now, so a fast vehicle can't pass through a collider between two frames. A forward
 * crossing queues `vehicleID` for LapCounterAndPosition, which also assigns that ID; a backward
 * one blows the vehicle up. Respawning drops the remembered places, so that the jump is not cast
 * as a flight.
 */
#include "race/laps/LapCounterBadge.h"

#include "core/idioms/Idioms.h"
#include "core/records/DataRef.h"
#include "engine/physics/Casts.h"
#include "race/countdown/Countdown.h"
#include "race/grid/StartLine.h"
#include "race/hud/HudSlots.h"
#include "race/laps/LapCounterAndPosition.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/damage/VehicleDamage.h"

namespace QX::Generics {

namespace {

constexpr float kWrongWayThreshold = 0.1F;
constexpr float kLockSeconds = 3;
constexpr float kLeastMove = 1e-5F;

bool hits(const std::optional<CastHit>& hit, int state) {
    const Ref<LapCounterStartLine> part = hit ? hit->collider->object().get<LapCounterStartLine>() : nullptr;
    return part && part->State == state;
}

}  // namespace

REGISTER(LapCounterStartLine) {
    FIELDS(State);
}

REGISTER(LapCounterBadge) {
    FIELDS(listLayersUsedBylayerMask, DoSomethingAfterALap, distanceDetection, impactPosList);
    METHODS(bInitLapCounterBadge, PlayAudioAfterLap);
}

bool LapCounterBadge::bInitLapCounterBadge() {
    // Without a start line there is nothing to watch, and the step counts as done.
    return !StartLine::instance || step(initRoutine());
}

Routine LapCounterBadge::initRoutine() {
    layerMaskLapCounter = maskOf(listLayersUsedBylayerMask);
    objStartLine = StartLine::instance->object().child(0);
    objBufferOutOut = StartLine::instance->object().child(1);
    vehicleInfo = object().getInParents<VehicleInfo>();
    vehicleDamage = object().getInParents<VehicleDamage>();
    vehicleDamage->VehicleRespawnPart1.subscribe(*this, &LapCounterBadge::VehicleRespawnPart1);
    vehicleDamage->VehicleRespawnPart2.subscribe(*this, &LapCounterBadge::VehicleRespawnPart2);
    // The grid lies in the buffer zone.
    bIsPlayerIntoBufferZone = true;
    co_return;
}

void LapCounterBadge::onUpdate() {
    if (!b_InitDone || !LapCounterAndPosition::standingOf(vehicleInfo->playerNumber)) return;
    updateWrongWaySign();
    // Taking the current places as the last ones makes each move zero, which `watchImpactPoint`
    // ignores. It also fills `lastPosList` before its first use by index.
    if (std::exchange(b_LastPosNull, false)) rememberImpactPoints();
    for (int i = 0; i < countOf(impactPosList); ++i) watchImpactPoint(*impactPosList[i], lastPosList[i]);
    rememberImpactPoints();
}

Ref<SceneObject> LapCounterBadge::wrongWaySign() const {
    return menuSelection().isPlayer(vehicleID) ? hudObject(vehicleID, HudWidget::WrongWay) : nullptr;
}

void LapCounterBadge::updateWrongWaySign() {
    const Ref<SceneObject> sign = wrongWaySign();
    if (!sign) return;
    const auto ahead = castRay(object().position(), object().forward(), distanceDetection, layerMaskLapCounter);
    // The sign goes out when the line is not in sight ahead or the vehicle may not move. With the
    // line ahead and the direction right, it stays as it was.
    if (!hits(ahead, LapCounterStartLine::kLine) || !vehicleInfo->b_IsVehicleAvailableToMove) {
        sign->setActive(false);
    } else if (CheckWrongDirection(object())) {
        sign->setActive(true);
    }
}

void LapCounterBadge::rememberImpactPoints() {
    lastPosList.clear();
    for (const Ref<SceneObject>& point : impactPosList) lastPosList.push_back(point->position());
}

void LapCounterBadge::watchImpactPoint(SceneObject& point, Vec3 lastPosition) {
    if (!point.isActiveInHierarchy() || glm::distance(point.position(), lastPosition) < kLeastMove) return;
    const auto hit = castLine(lastPosition, point.position(), layerMaskLapCounter);
    if (!hit) return;
    if (hits(hit, LapCounterStartLine::kBufferZone)) bIsPlayerIntoBufferZone = true;
    // A crossing made during a respawn neither counts a lap nor destroys the vehicle.
    if (hits(hit, LapCounterStartLine::kLine) && !vehicleInfo->b_IsRespawn) crossLine(point, hit->point);
}

void LapCounterBadge::crossLine(SceneObject& point, Vec3 where) {
    bIsPlayerIntoBufferZone = false;
    if (CheckWrongDirection(point)) {
        vehicleDamage->explodeAt(where);
        show(wrongWaySign(), false);
    } else {
        LapCounterAndPosition::instance->updateLapValueList.push_back(vehicleID);
        DoSomethingAfterALap.raise();
    }
    startRoutine(lockRoutine());
}

Routine LapCounterBadge::lockRoutine() {
    Lock = true;
    // Clearing `Lock` elsewhere, as `VehicleRespawnPart2` does, ends the wait early.
    for (UnpausedTimer timer(kLockSeconds); Lock && timer.tick();) co_await nextFrame();
    Lock = false;
}

bool LapCounterBadge::CheckWrongDirection(Ref<SceneObject> dir01, Ref<SceneObject> dir02) {
    // Flying the way of the race gives -1, straight across it 0 and straight against it 1. The
    // threshold of 0.1 is passed at about 96 degrees from the right way, so flying exactly
    // sideways is not yet wrong.
    value = -glm::dot((dir01 ? dir01 : impactPosList.at(0))->forward(), (dir02 ? dir02 : objBufferOutOut)->forward());
    return value > kWrongWayThreshold;
}

void LapCounterBadge::VehicleRespawnPart1() {
    bIsPlayerIntoBufferZone = false;
    b_LastPosNull = Lock = true;
}

void LapCounterBadge::VehicleRespawnPart2() {
    bIsPlayerIntoBufferZone = Lock = false;
    // Set again because the vehicle may have been moved since the first part.
    b_LastPosNull = true;
}

void LapCounterBadge::PlayAudioAfterLap(int clipID) const {
    const LapCounterAndPosition::PosInfo* standing = LapCounterAndPosition::standingOf(vehicleID);
    if (!standing || standing->IsRaceComplete || vehicleDamage->isComputerFlown()) return;
    // When run from `DoSomethingAfterALap`, this sees the count from before the crossing is added.
    // With 2 laps it finds 1 at the start (silent), 2 after the first lap (sounds) and 3 at the
    // finish (silent).
    const bool beginsAnotherLap = standing->howLapDone > 1 &&
                                  standing->howLapDone <= LapCounterAndPosition::instance->howManyLapsInTheCurrentRace;
    if (beginsAnotherLap && Countdown::instance->b_IsCountdownEnded) playSfx(clipID);
}

}  // namespace QX::Generics
