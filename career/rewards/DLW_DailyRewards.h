#pragma once

#include "core/Game.h"

namespace engine {
class Button;
class Image;
class Picture;
class Text;
}  // namespace engine

enum class RewardType { COINS, PLAYER };

struct DLW_RewardItem {
    RewardType rewardType = RewardType::COINS;
    float rewardAmount = 0;
    /// Takes the picture and the colour that tell the day's state.
    Ref<Image> rewardUiObject;
    Ref<Text> amountText;
    bool claimed = false;
};

/// Offers the first unclaimed day's reward once 24 hours have passed since the last claim, and counts down until then.
class DLW_DailyRewards : public Component {
public:
    /// Checks against `debugNowTime` in place of the calendar.
    bool isDebug = false;
    bool initOnEnable = true;
    std::vector<DLW_RewardItem> rewards;
    Color claimedColor;
    Color unclaimedAvailableColor;
    Asset<Picture> claimedSprite;
    Asset<Picture> rewardReadySprite;
    Asset<Picture> unclaimedSprite;
    Ref<SceneObject> debugPanel;
    Ref<SceneObject> dailyRewardsPanel;
    Ref<Text> timeDueText;
    Ref<Button> claimBtn;
    SceneEvent<> OnRewardClaim;
    int currentRewardDay = 0;
    bool isRewardAvailable = false;

    void InitDailyRewards();
    void ShowDailyRewardsPanel(bool show);
    /// Does not ask whether a reward is due: its button is inert when none is.
    void ClaimReward();
    void AdvanceOneDay();

    void checkData() const override;

private:
    void onCreate() override;
    void onEnable() override;
    void CheckForAvailebleReward();
    void UpdateUi();
    void UpdateComingDaysUISPrite(int day);
    void offerReward();
    void showClaimed(DLW_RewardItem& reward) const;

    std::int64_t debugNowTime = 0;
};
