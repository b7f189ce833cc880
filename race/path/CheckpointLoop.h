#pragma once

#include "core/Game.h"

namespace QX::Generics {

using Checkpoints = std::vector<Ref<SceneObject>>;

/// A closed curve through checkpoints, measured in metres from checkpoint 0 along the chords between them.
class CheckpointLoop : public Component {
public:
    /// In race order. Whoever changes it calls `CreateLists` again.
    Checkpoints checkpoints;
    /// Both have one entry more than `checkpoints`: the loop's end, at checkpoint 0 again.
    std::vector<Vec3> checkpointsPosition;
    std::vector<float> checkpointsDistanceFromPathStart;
    float pathLength = 0;
    /// The most that `PositionOnPath` moves for a metre of distance.
    float steepness = 0;

    bool CheckpointAvailable() const;
    void CreateLists();

    /// `_checkpoint` shifts the segment that `dist` falls in.
    Vec3 PositionOnPath(float dist, int _checkpoint = 0) const;
    /// These two clamp `dist` to the loop.
    Vec3 TargetPositionOnPath(float dist) const;
    Vec3 TargetRotationOnPath(float dist, bool invertY = false) const;
    float DistanceFromCheckpointToStart(int checkpointID) const;
    static Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float scaledDistP1P2);

    /// These two carry `dist` round the loop, forwards or backwards.
    Vec3 pointAt(float dist) const { return PositionOnPath(repeat(dist, pathLength)); }
    Vec3 directionAt(float dist) const;
    /// The distance of a place counted in checkpoints: 2.5 is half way from checkpoint 2 to checkpoint 3.
    float distanceOf(float place) const;
    /// Distances about `spacing` apart over its own stretch, both ends included, but for `clearEnds` metres at each.
    std::vector<float> evenDistances(float spacing, float clearEnds = 0) const;
    /// Of the distances `from + span * sample / samples` for the whole numbers below `samples`, carried round the loop,
    /// the first whose point is nearest to `position`; 0 when none comes within `reach`.
    float nearestSample(Vec3 position, float from, float span, float samples, float reach) const;

protected:
    CheckpointLoop() = default;

    /// The stretch that it does not share with another loop.
    virtual float startDistance() const { return 0; }
    virtual float endDistance() const { return pathLength; }

private:
    float measureSteepness() const;
};

/// `loop` with `section` in place of whatever lies between the entries `start` and `end`.
/// Without an `end` after `start`, all that follows `start` goes.
Checkpoints spliced(Checkpoints loop, int start, int end, const Checkpoints& section);

}  // namespace QX::Generics
