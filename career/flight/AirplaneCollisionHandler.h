#pragma once

#include "core/Game.h"

namespace engine {
struct Material;
}

class AirplaneSpeedHandler;
class GameplayHandler;

/// Acts on the tag of whatever the aircraft touches in a running mission. In a race it does nothing.
class AirplaneCollisionHandler : public Component {
public:
    Ref<AirplaneSpeedHandler> airplaneSpeed;
    Ref<SceneObject> checkpointEffect;
    Ref<SceneObject> shiledParticleEffect;
    /// Given to a bomb that meets the shield.
    Asset<Material> bombShieldEffect;
    bool IsShieldActive = false;

    void EnableShield();
    void DisableShield();

    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

protected:
    void onEnable() override;
    void onUpdate() override;

private:
    bool isMissionRunning() const;
    void finish(SceneObject& finishPoint);
    void passCheckpoint(SceneObject& checkpoint);
    void collectBoost();
    void collectShield();
    void hitBomb(Collider& bomb);
    void crash(std::string_view cause);

    Ref<GameplayHandler> gameplayHandler_;
    float shieldSecondsLeft_ = 0;
};
