#pragma once

#include "core/Game.h"

namespace engine {
class Button;
}

namespace kits {
class TweenAnimation;
}

/// A button that trades a rewarded video for coins or gems. It is usable, and animated, only while a video is ready.
class CoinsRewardOfferwall : public Component {
public:
    Ref<Button> watchAdButton;
    bool IsGems = false;

    void ShowRewardedVideo();
    void RewardedVideoCompleted();
    void CheckRewardedVideo();
    void EnableDisableButtonIntrectable(bool status);

private:
    void onEnable() override;
    void onDisable() override { cancelCalls(); }

    Ref<TweenAnimation> anim;
};
