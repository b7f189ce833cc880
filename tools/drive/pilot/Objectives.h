#pragma once

#include <memory>
#include <optional>

#include "core/Game.h"

namespace QX::VYR {
class AirplaneController;
}

namespace drive {

class Hands;

/// Tells the test pilot where to fly. It may read anything in the game, but acts on it only through `Hands`.
/// `aim` and `operate` are called each frame for each player who still flies.
class Objectives {
public:
    virtual ~Objectives() = default;

    virtual bool isOver() const = 0;
    /// The point to fly at in this frame; without one the pilot leaves the stick alone.
    virtual std::optional<Vec3> aim(const QX::VYR::AirplaneController& aircraft) = 0;
    /// Whatever else a player does in this frame, such as boosting or firing.
    virtual void operate(Hands& /*hands*/, const QX::VYR::AirplaneController& /*aircraft*/) {}
};

/// A kind of scene that `fly` can fly. Defining one makes it known:
///
///     const ObjectiveSource kRace([]() -> std::unique_ptr<Objectives> { ... });
struct ObjectiveSource {
    /// Gives nothing in a scene of another kind.
    using Finder = std::unique_ptr<Objectives> (*)();

    explicit ObjectiveSource(Finder finder);
    /// Those of the scene that is running, if any source knows it.
    static std::unique_ptr<Objectives> find();
};

}  // namespace drive
