#pragma once

#include "core/Game.h"

// The trigger volumes along a track. They only hold data: the racer that flies through one acts on it.
namespace QX::Generics {

class AltPath;

/// Lies before a fork: a computer pilot chooses its way here, and a player is put back on the main loop.
class TriggerAltPath : public Component {
public:
    std::vector<Ref<AltPath>> AltPathList;
    /// The main checkpoint at which a restored main loop resumes.
    Ref<SceneObject> checkpointParent;
    /// The section that good pilots prefer; -1 for the main loop.
    int bestPath = -1;
};

/// Lies inside a section's entrance, and tells that a player has taken it.
class AltPathPlayerTrigger : public Component {
public:
    Ref<AltPath> altPath;
};

/// Moves a computer pilot's aim point, or with `refPosition` puts it back.
class TriggerPathOverride : public Component {
public:
    bool refPosition = false;
    Vec3 OverrideTargetPosition;
};

/// Where a computer pilot may pick a pickup of the group on this trigger's parent.
class PathTriggerAIChoosePU : public Component {};

/// A boost zone for computer pilots, in percent of their own boost.
class TriggerAIBooster : public Component {
public:
    float durationInPercentage = 100;
    float boostInPercentage = 100;
};

/// Marks the group of a track's boost zones.
class GrpAIBooster : public Component {};

}  // namespace QX::Generics
