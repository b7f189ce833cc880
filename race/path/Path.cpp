/*
 * Registers the track loop and, on creation, keeps an untouched copy of its checkpoints and builds
 * its distance tables.
 */
#include "race/path/Path.h"

#include "race/path/AltPath.h"

namespace QX::Generics {

namespace {
constexpr int kFewestCheckpoints = 4;
}

REGISTER(Path) {
    BASE(CheckpointLoop);
    FIELDS(AltPathList);
}

void Path::onCreate() {
    if (!CheckpointAvailable() || countOf(checkpoints) < kFewestCheckpoints) {
        logError("Checkpoints are missing in this path: {}", object().name);
        // `pathLength` stays 0, and a follower takes that for no path.
        return;
    }
    checkpointsRef = checkpoints;
    CreateLists();
}

}  // namespace QX::Generics
