#pragma once

#include "engine/Engine.h"

namespace kits {

using namespace engine;

class Damageable;

/// Sets off along +z each time its object is switched on, turns towards its target, and goes off at whatever it meets.
/// It then stays for a moment, so that its trail can fade, and switches its object off.
class HomingMissile : public Component {
public:
    int team = 0;
    int damage = 1;
    float launchSpeed = 0;
    float topSpeed = 300;
    float acceleration = 200;
    /// Degrees a second.
    float turnRate = 120;
    float lifetime = 5;
    float lingerSeconds = 1;
    /// When set, it picks its own target, the nearest within this distance, and does not leave without one.
    std::optional<float> seekRange;
    LayerMask obstacles;
    /// Shown in flight, and after it.
    Ref<SceneObject> body;
    Ref<SceneObject> blast;
    Ref<Damageable> target;
    /// It raises one of the two: a miss when its time runs out, or it meets something that takes no damage.
    Event<> hit, missed;

    static const std::vector<Ref<HomingMissile>>& allInFlight();
    /// One that is after `target`, is within `distance` of it and has not passed it.
    static Ref<HomingMissile> threatTo(const Damageable& target, float distance);

protected:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    bool hasTarget() const;
    void seek();
    void fly(float seconds);
    void advanceTo(Vec3 next);
    void goOff(Ref<Damageable> victim);
    void leaveTheAir();

    float speed_ = 0;
    float age_ = 0;
    bool isSpent_ = false;
};

}  // namespace kits
