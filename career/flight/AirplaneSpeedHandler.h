#pragma once

#include "core/Game.h"

namespace engine {
class RigidBody;
class Slider;
class Text;
}  // namespace engine

namespace kits {
class BoostTrail;
class WobbleFilter;
}  // namespace kits

namespace QX::VYR {
class AirplaneController;
}  // namespace QX::VYR

class LevelManager;

/// Makes the aircraft's speed follow the throttle slider, shows it, and plays the effects of a boost.
class AirplaneSpeedHandler : public Component {
public:
    Ref<QX::VYR::AirplaneController> airplaneController;
    Ref<LevelManager> levelManager;
    Ref<Slider> speedSlider;
    Ref<Text> speedText;
    Ref<WobbleFilter> cameraFilterPack_FX_Drunk;
    /// The share of the gap between the slider and the speed that closes in a sixtieth of a second.
    float lerpTime = 0;
    /// These three only time the end of a boost's effects.
    float accleration = 3;
    float boostAccleration = 20;
    float acclerationSpeed = 3;
    Ref<RigidBody> rb;
    Ref<BoostTrail> trailEffect;

    /// Fits the throttle to the aircraft's type, which is what the garage's bars promise.
    void takeOver(QX::VYR::AirplaneController& aircraft);
    void InitilizeController();
    void BoostPickupCollected();
    void EnableBoost();
    void DisableBoost();
    void DisableTrail();
    float ReturnTimeToLerp(float value) const;
    // The slider is read every frame, so its event has nothing left to do.
    void UpdateSpeed(float /*value*/) {}
    void KillTween() {}

protected:
    void onFirstRun() override;
    void onUpdate() override;

private:
    void showBoost(bool visible);

    int shownKnots_ = -1;
};
