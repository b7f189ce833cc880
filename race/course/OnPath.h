#pragma once

#include "race/path/CheckpointLoop.h"

namespace QX::Generics {

/// Puts its object on a path as it is created, with +z along the path. The path must come earlier in the scene.
class OnPath : public Component {
public:
    /// Left out, it is the scene's main path.
    Ref<CheckpointLoop> path;
    /// In checkpoints: 2.5 is half way from checkpoint 2 to checkpoint 3.
    float at = 0;
    /// Metres further along the path.
    float ahead = 0;
    /// To the right of the path, above it and along it.
    Vec3 offset;
    /// Keeps the object level where the path climbs or dives.
    bool level = false;

private:
    void onCreate() override;
};

/// Stands copies of a template along a path at even distances: along all of a main path, or along a section's own part.
class PathMarkers : public Component {
public:
    Ref<CheckpointLoop> path;
    Asset<Template> marker;
    /// Roughly: it is stretched to come out even.
    float spacing = 200;
    /// Metres left free at both ends.
    float clearEnds = 0;
    /// Keeps only those between two places, in checkpoints.
    std::optional<Vec2> stretch;
    bool level = false;

    void checkData() const override;

private:
    void onCreate() override;
};

/// Draws a path, or a section's own part, with the `LineRenderer` beside it.
class PathLine : public Component {
public:
    Ref<CheckpointLoop> path;
    /// Draws it flat at the object's own height, as for a map.
    bool flat = false;

private:
    void onCreate() override;
};

}  // namespace QX::Generics
