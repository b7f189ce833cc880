#pragma once

#include "race/path/CheckpointLoop.h"

namespace QX::Generics {

class TriggerAltPath;

/// An alternative section between two checkpoints of the main path. Its own loop is the main one with it spliced in.
class AltPath : public CheckpointLoop {
public:
    /// Its parent carries the main `Path`.
    Ref<SceneObject> checkpointStart;
    Ref<SceneObject> checkpointEnd;
    /// The section's own checkpoints, in race order.
    Checkpoints tmpCheckpoints;
    Ref<TriggerAltPath> triggerAltPath;

    Checkpoints ReturnCheckPointsList();

protected:
    void onCreate() override;
    float startDistance() const override;
    float endDistance() const override;
};

}  // namespace QX::Generics
