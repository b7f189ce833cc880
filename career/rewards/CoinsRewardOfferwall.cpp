/*
 * Asks at a fixed interval whether a video is ready and passes the answer to the button and its
 * animation. A press only requests the video; the reward is granted from the completion callback,
 * through whichever manager is present.
 */
#include "career/rewards/CoinsRewardOfferwall.h"

#include "career/menu/MainMenuManager.h"
#include "career/mission/GameplayHandler.h"
#include "career/sound/SoundsManager.h"
#include "engine/ui/controls/Button.h"
#include "kits/tweens/TweenAnimation.h"
#include "services/ads/DLW_AdsManager.h"

REGISTER(CoinsRewardOfferwall) {
    FIELDS(watchAdButton, IsGems);
    METHODS(ShowRewardedVideo, CheckRewardedVideo, EnableDisableButtonIntrectable);
}

namespace {

constexpr float kCheckInterval = 2;

// The two managers need no common base, only the two methods called here.
template <class Manager>
void grant(Manager& manager, bool gems) {
    if (gems) return manager.WatchAdToGetGemsRewardSucessfull();
    manager.WatchAdToGetCoinsRewardSucessfull();
}

}  // namespace

void CoinsRewardOfferwall::onEnable() {
    anim = object().get<TweenAnimation>();
    // The repeating call waits a full interval first, so this sets the right state at once.
    CheckRewardedVideo();
    callRepeating(kCheckInterval, kCheckInterval, "CheckRewardedVideo");
}

void CoinsRewardOfferwall::CheckRewardedVideo() {
    EnableDisableButtonIntrectable(DLW_AdsManager::IsRewardedVideoAvailable());
}

void CoinsRewardOfferwall::EnableDisableButtonIntrectable(bool status) {
    watchAdButton->interactable = status;
    // The animation is optional, unlike the button.
    if (anim) status ? anim->play() : anim->pause();
}

void CoinsRewardOfferwall::ShowRewardedVideo() {
    playUiSound(SoundClip::GameplayGeneric);
    DLW_AdsManager::ShowRewardedVideo({*this, [this] { RewardedVideoCompleted(); }});
}

void CoinsRewardOfferwall::RewardedVideoCompleted() {
    // Gameplay comes first, so if both managers exist only this one grants the reward.
    if (GameplayHandler::Instance) {
        grant(*GameplayHandler::Instance, IsGems);
    } else if (MainMenuManager::Instance) {
        grant(*MainMenuManager::Instance, IsGems);
    }
    // Set without asking for availability. The next repeated check turns the button on again if
    // another video is ready.
    EnableDisableButtonIntrectable(false);
}
