#pragma once

#include "engine/Engine.h"

namespace kits {

using namespace engine;

/// Something that launchers can lock on to and missiles can hurt, for as long as it is live.
class Damageable : public Component {
public:
    /// Weapons go for every team but their own.
    int team = 0;
    /// Left out, it is never destroyed.
    std::optional<int> hitPoints;
    /// The point that is aimed at, in the object's space, and how near to it a missile has to come.
    Vec3 center;
    float radius = 10;
    /// Put in its place when it is destroyed.
    Asset<Template> wreck;
    /// Each hit raises one of the two. The object is switched off before the second.
    SceneEvent<> damaged, destroyed;

    static const std::vector<Ref<Damageable>>& allLive();

    Vec3 aimPoint() const { return object().toWorld(center); }
    void takeDamage(int points);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void fall();
};

}  // namespace kits
