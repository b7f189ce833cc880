#pragma once

#include "core/Game.h"

namespace kits {
class Damageable;
class MissileLauncher;
}  // namespace kits

/// On an aircraft's body: arms a fighter jet in a mission, and joins its launcher to the player's buttons, the fire
/// button, the missile camera and the chances.
class FighterWeapons : public Component {
public:
    /// The armed aircraft.
    static inline Ref<FighterWeapons> instance;

    /// Both are disabled until the aircraft is armed.
    Ref<MissileLauncher> launcher;
    Ref<Damageable> hull;
    /// An enemy missile got through.
    SceneEvent<> struck;

protected:
    void onFirstRun() override;
    void onUpdate() override;

private:
    void arm();
    bool isWatching(Ref<SceneObject> missile) const;
    void watchMissile();
    void stopWatching();
    void takeHit();

    /// The picture is the missile's.
    bool isWatching_ = false;
    Vec3 heldVelocity_;
};
