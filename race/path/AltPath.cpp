/*
 * Builds a loop of its own from the main path's checkpoints, with this section in place of those
 * between its two ends, then measures it with `CreateLists`.
 */
#include "race/path/AltPath.h"

#include "race/path/Path.h"
#include "race/path/TrackTriggers.h"

namespace QX::Generics {

REGISTER(AltPath) {
    BASE(CheckpointLoop);
    FIELDS(checkpointStart, checkpointEnd, tmpCheckpoints, triggerAltPath);
}

void AltPath::onCreate() {
    checkpoints = ReturnCheckPointsList();
    CreateLists();
}

Checkpoints AltPath::ReturnCheckPointsList() {
    checkpoints.clear();
    const Ref<Path> main = checkpointStart ? checkpointStart->getInParents<Path>() : nullptr;
    if (!main) {
        logError("checkpointStart is missing. Check object {} to solve the problem.", object().name);
        return {};
    }
    if (!main->CheckpointAvailable()) {
        logError("A checkpoint is missing. Check the main path to solve the problem.");
        return {};
    }
    const Checkpoints& loop = main->checkpoints;
    const int start = indexOf(loop, checkpointStart);
    // With loop A B C D E, start B, end D and section X Y, this gives A B X Y D E. An end that
    // doesn't come after the start drops everything behind the start.
    checkpoints = start < 0 ? loop : spliced(loop, start, indexOf(loop, checkpointEnd), tmpCheckpoints);
    return checkpoints;
}

float AltPath::startDistance() const {
    return DistanceFromCheckpointToStart(indexOf(checkpoints, checkpointStart));
}

float AltPath::endDistance() const {
    // In that example 1 + 2 + 1 is 4, the index of D.
    return DistanceFromCheckpointToStart(indexOf(checkpoints, checkpointStart) + countOf(tmpCheckpoints) + 1);
}

}  // namespace QX::Generics
