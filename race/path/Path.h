#pragma once

#include "race/path/CheckpointLoop.h"

namespace QX::Generics {

class AltPath;

/// The loop of a race track. Each racer works on a copy of its own, into which it splices routes and detours.
class Path : public CheckpointLoop {
public:
    /// The main loop as it was created, from which every splice starts again.
    Checkpoints checkpointsRef;
    std::vector<Ref<AltPath>> AltPathList;

protected:
    void onCreate() override;
};

}  // namespace QX::Generics
