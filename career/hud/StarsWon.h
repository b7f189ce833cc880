#pragma once

#include "core/Game.h"

/// On the complete panel: lights one star after another, for each chance that was left.
class StarsWon : public Component {
public:
    std::vector<Ref<SceneObject>> stars;
    float secondsEach = 0.25F;

protected:
    void onEnable() override;

private:
    Routine lightStars();
};
