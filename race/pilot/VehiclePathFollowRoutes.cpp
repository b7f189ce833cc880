// The half of the path follower that changes its loop: forks, sections and detours.

#include "core/records/DataRef.h"
#include "engine/physics/Collider.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/path/AltPath.h"
#include "race/path/PathRef.h"
#include "race/path/TrackTriggers.h"
#include "race/pilot/PilotSkill.h"
#include "race/pilot/VehiclePathFollow.h"
#include "race/powerups/pickups/GrpPowerUp.h"

namespace QX::Generics {

namespace {

constexpr int kPercent = 100;
constexpr float kSamePlace = 1e-5F;

/// A checkpoint's place in the scene's main loop, which is also its place in every vehicle's copy; -1 for none.
int mainIndexOf(Ref<SceneObject> checkpoint) {
    return indexOf(PathRef::instance->Track->checkpointsRef, checkpoint);
}

/// False when `trigger` is the one that `last` already holds.
bool remember(Ref<SceneObject>& last, SceneObject& trigger) {
    // The new trigger is stored even when it is the same. Entering A, A, B, A therefore counts the
    // first, third and fourth time.
    return std::exchange(last, trigger).get() != &trigger;
}

}  // namespace

void VehiclePathFollow::onTriggerEnter(Collider& other) {
    // Before initialisation ends there may be no copy of the track to change.
    if (!isReady() || !pathExist) return;
    if (isComputerFlown()) {
        meetAsPilot(other.object());
    } else {
        meetAsPlayer(other.object());
    }
}

void VehiclePathFollow::meetAsPilot(SceneObject& trigger) {
    // Nothing is remembered for forks here, so a pilot draws a route at every entry.
    CheckAltPath(trigger, kLetPilotChoose);
    const Ref<TriggerPathOverride> aimOverride = trigger.get<TriggerPathOverride>();
    if (aimOverride && remember(lastTriggerPathOverride, trigger)) overrideAimPoint(*aimOverride);
    if (trigger.get<PathTriggerAIChoosePU>() && remember(lastTriggerLookATAPowerUp, trigger)) {
        // The trigger's parent must carry the group, as neither is checked.
        GrpPowerUp& group = *trigger.parent()->get<GrpPowerUp>();
        const Ref<SceneObject> pickup = group.SelectAPowerUp(playerNumber());
        if (pickup) ForcedFollowSpecificTarget(pickup, group.objInsertAfter);
    }
}

void VehiclePathFollow::meetAsPlayer(SceneObject& trigger) {
    const Ref<AltPathPlayerTrigger> entrance = trigger.get<AltPathPlayerTrigger>();
    // Entrances and forks share one memory, so a fork counts again once an entrance has been
    // passed, and the other way round.
    if (entrance && remember(lastTriggerUpdatePath, trigger)) {
        const TriggerAltPath& fork = *entrance->altPath->triggerAltPath;
        const int section = indexOf(fork.AltPathList, entrance->altPath);
        // A section that the fork does not list has index -1, which `CheckAltPath` would read as
        // `kLetPilotChoose`.
        if (section >= 0) CheckAltPath(fork.object(), section);
    }
    if (trigger.get<TriggerAltPath>() && remember(lastTriggerUpdatePath, trigger)) CheckAltPath(trigger, kMainLoop);
}

void VehiclePathFollow::overrideAimPoint(const TriggerPathOverride& trigger) const {
    const Ref<SceneObject> holder = b_IsForcedTargetEnabled ? refPathTarget : target;
    if (!holder) return;
    holder->child(0).setLocalPosition(trigger.refPosition ? refOverridePositionToPath : trigger.OverrideTargetPosition);
}

void VehiclePathFollow::CheckAltPath(SceneObject& other, int whichAltPath) {
    const Ref<TriggerAltPath> fork = other.get<TriggerAltPath>();
    const LapCounterAndPosition::PosInfo* standing = LapCounterAndPosition::standingOf(playerNumber());
    // A vehicle that has finished keeps its loop, while one without a standing may still change
    // it.
    if (!fork || (standing && standing->IsRaceComplete)) return;

    if (whichAltPath == kLetPilotChoose) {
        currentAltPath = drawRoute(*fork);
        // A draw of 0 leaves both the loop and the progress as they stand.
        if (currentAltPath == 0) return;
        // Turns the draw into an index: 2 means section 1.
        --currentAltPath;
    } else {
        currentAltPath = whichAltPath;
    }

    if (whichAltPath == kMainLoop) {
        const int resume = mainIndexOf(fork->checkpointParent);
        // If the checkpoint is not found, the index one past the last stands for the loop's end,
        // for which the distance table has an entry.
        resumeOn(Track->checkpointsRef, resume < 0 ? countOf(Track->checkpointsRef) : resume);
    } else if (hasIndex(fork->AltPathList, currentAltPath) && fork->AltPathList[currentAltPath]) {
        takeSection(*fork->AltPathList[currentAltPath]);
    }
}

int VehiclePathFollow::drawRoute(const TriggerAltPath& fork) const {
    const bool isPlayer = menuSelection().isPlayer(playerNumber());
    const float skill = isPlayer ? 0 : skillOfSlot(playerNumber()).chooseBestAltPath;
    // A `bestPath` of -1 becomes 0, the main loop, and 1 becomes 2. A draw of 0 satisfies even a
    // skill of 0, so the weakest pilots can take the best way too.
    if (skill >= static_cast<float>(rng().range(0, kPercent))) return fork.bestPath + 1;
    return rng().range(0, countOf(fork.AltPathList) + 1);
}

void VehiclePathFollow::takeSection(const AltPath& section) {
    const Checkpoints& main = Track->checkpointsRef;
    const int found = mainIndexOf(section.checkpointStart);
    // Without a known start, the section goes in after the last checkpoint.
    const int start = found < 0 ? countOf(main) - 1 : found;
    // Splicing into the main loop, not the current one, drops earlier sections and detours. With
    // start 3, end 6 and two section points, the result runs 0 to 3, the two points, then 6
    // onwards; `start` keeps its place and is still valid for resuming.
    resumeOn(spliced(main, start, mainIndexOf(section.checkpointEnd), section.tmpCheckpoints), start);
}

void VehiclePathFollow::resumeOn(Checkpoints loop, int checkpoint) {
    Track->checkpoints = std::move(loop);
    // Must come before the distance is read, since the tables still describe the old loop.
    Track->CreateLists();
    // A checkpoint at 300 m with a look-ahead of 1.45 m gives 301.45 m, just past it.
    progressDistance = Track->DistanceFromCheckpointToStart(checkpoint) + nextPointDistance;
}

void VehiclePathFollow::ForcedFollowSpecificTarget(Ref<SceneObject> newTarget, Ref<SceneObject> objInsertAfter) {
    // Without a sideways offset, the target leads through the pickup and not beside it.
    currentTargetOffsetAIPos = {};
    b_IsForcedTargetEnabled = true;
    // The loop receives the vehicle's own spare point in the pickup's pose, never the pickup
    // itself.
    objColliderForcedFollowTHePath->setPose(*newTarget);

    Checkpoints& loop = Track->checkpoints;
    // There is a single spare point, so an earlier detour must go before it is inserted again, or
    // the loop would pass it twice.
    std::erase(loop, objColliderForcedFollowTHePath);
    const auto before = std::find_if(loop.begin(), loop.end(), [&](const Ref<SceneObject>& checkpoint) {
        // Compares places, not references, so a checkpoint in the vehicle's copy matches a scene
        // object at the same spot.
        return glm::distance(checkpoint->position(), objInsertAfter->position()) < kSamePlace;
    });
    if (before == loop.end()) return;
    loop.insert(before + 1, objColliderForcedFollowTHePath);
    Track->CreateLists();
}

// Ends the detour's aiming and offset only; the spare point stays in the loop until the next
// detour or `resumeOn`.
void VehiclePathFollow::ForcedFollowThePath() {
    b_IsForcedTargetEnabled = false;
    target = refPathTarget;
    currentTargetOffsetAIPos = offsetAIPos;
}

}  // namespace QX::Generics
