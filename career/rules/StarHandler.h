#pragma once

#include "core/Game.h"

/// Counts the chances that are left and shows them as stars. Those left at a win are the level's stars.
class StarHandler : public Component {
public:
    static inline Ref<StarHandler> Instance;

    std::vector<Ref<SceneObject>> stars;
    int TotalChances = 3;
    /// Clear for a second after each hit.
    bool dealDamage = true;
    /// Whether the last chance can be lost.
    bool canLevelFailed = false;
    SceneEvent<> chanceLost;

    void PlayerCollideWithObsticle();
    void ChanceLost();
    void ChanceGain();
    void ChanceStarState(bool status);
    void DealDamageAgain() { dealDamage = true; }
    void setCanLevelFailed(bool value) { canLevelFailed = value; }

protected:
    void onCreate() override;
    void onFirstRun() override;
};
