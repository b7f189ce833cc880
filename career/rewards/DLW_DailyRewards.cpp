/*
 * Works out the daily reward state from stored preferences, namely a claimed flag for each day and
 * the date of the last claim. Initialising finds the current day and whether it is due, and then
 * paints the pictures, the button and the text from that result, so the two steps must keep their
 * order. A claim writes the flag and the date back, which is what the next initialising reads.
 */
#include "career/rewards/DLW_DailyRewards.h"

#include "career/menu/MainMenuManager.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/rewards/DateText.h"
#include "core/text/TextRef.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "services/shell/Helper.h"

using QX::Generics::TextRef;

REGISTER_ENUM(RewardType, COINS, PLAYER);

REGISTER(DLW_RewardItem) {
    FIELDS(rewardType, rewardAmount, rewardUiObject, amountText);
}

REGISTER(DLW_DailyRewards) {
    FIELDS(isDebug, initOnEnable, rewards, claimedColor, unclaimedAvailableColor, claimedSprite, rewardReadySprite,
           unclaimedSprite, debugPanel, dailyRewardsPanel, timeDueText, claimBtn, OnRewardClaim);
    METHODS(InitDailyRewards, ShowDailyRewardsPanel, ClaimReward, AdvanceOneDay);
}

namespace {

constexpr int kMinutesADay = 24 * 60;
constexpr std::int64_t kSecondsADay = std::int64_t{kMinutesADay} * 60;
constexpr std::int64_t kStartOfYearOne = -62135596800;

// A missing or unreadable date falls back to a time so long ago that the first reward is due at
// once.
std::int64_t lastClaimTime() {
    return parseDate(playerPrefs().lastDateTime).value_or(kStartOfYearOne);
}

}  // namespace

void DLW_DailyRewards::checkData() const {
    // The current day is used as an index without a further check, so the list must hold at least
    // one entry.
    if (rewards.empty()) throw DataError("the daily rewards need a day");
}

void DLW_DailyRewards::onCreate() {
    // The debug clock starts at the real time and then moves only through AdvanceOneDay.
    debugNowTime = calendarTime();
    for (const DLW_RewardItem& reward : rewards) {
        // The cast drops any fraction, here and in the claim, so the amount shown is the amount
        // paid.
        if (reward.amountText) reward.amountText->text = std::to_string(static_cast<int>(reward.rewardAmount));
    }
}

void DLW_DailyRewards::onEnable() {
    if (initOnEnable) InitDailyRewards();
}

void DLW_DailyRewards::InitDailyRewards() {
    CheckForAvailebleReward();
    UpdateUi();
}

void DLW_DailyRewards::ShowDailyRewardsPanel(bool show) {
    InitDailyRewards();
    if (show) dailyRewardsPanel->setActive(true);
}

void DLW_DailyRewards::AdvanceOneDay() {
    debugNowTime += kSecondsADay;
    InitDailyRewards();
}

void DLW_DailyRewards::CheckForAvailebleReward() {
    // Stops at the first day whose flag is 0. With flags 1, 1, 0 the first two days are painted as
    // claimed and the current day becomes 2.
    int day = 0;
    while (day < countOf(rewards) && playerPrefs().GetRewardDayValue(day) != 0) showClaimed(rewards[day++]);
    // Once all are claimed, the current day stays and is offered again and again.
    if (day < countOf(rewards)) {
        currentRewardDay = day;
        rewards[day].rewardUiObject->color = Color();
    }
    // Counts elapsed seconds, not calendar days: after a claim at 18:00 the next is due at 18:00
    // the day after, not at midnight.
    isRewardAvailable = (isDebug ? debugNowTime : calendarTime()) - lastClaimTime() >= kSecondsADay;
}

void DLW_DailyRewards::showClaimed(DLW_RewardItem& reward) const {
    reward.claimed = true;
    reward.rewardUiObject->color = claimedColor;
    reward.rewardUiObject->picture = claimedSprite;
}

void DLW_DailyRewards::UpdateUi() {
    if (isDebug) show(debugPanel, true);
    // Ends routines left from an earlier pass before the due text is set again.
    stopRoutines();
    // When all days are claimed, this replaces the claimed picture that the walk has just set on
    // the current day.
    rewards[currentRewardDay].rewardUiObject->picture = rewardReadySprite;
    claimBtn->interactable = isRewardAvailable;
    UpdateComingDaysUISPrite(currentRewardDay);
    if (isRewardAvailable) return offerReward();
    Helper::StartRealtimeCountdown(*this, lastClaimTime(), kMinutesADay, TextRef::named("menu.comeBack").text(),
                                   timeDueText);
}

void DLW_DailyRewards::offerReward() {
    MainMenuManager::Instance->EnableDailyReward();
    timeDueText->text = TextRef::named("menu.claimYourReward").text();
    rewards[currentRewardDay].rewardUiObject->color = unclaimedAvailableColor;
}

void DLW_DailyRewards::UpdateComingDaysUISPrite(int day) {
    for (int later = day + 1; later < countOf(rewards); ++later)
        rewards[later].rewardUiObject->picture = unclaimedSprite;
}

void DLW_DailyRewards::ClaimReward() {
    DLW_RewardItem& reward = rewards[currentRewardDay];
    // A PLAYER reward changes no balance here. For it the claim consists of the flag, the date and
    // the event.
    if (reward.rewardType == RewardType::COINS) playerPrefs().Cash += static_cast<int>(reward.rewardAmount);
    // The flag moves the next walk on to the following day, and the date below starts the 24 hour
    // wait.
    playerPrefs().SetRewardDayValue(currentRewardDay, 1);
    playerPrefs().lastDateTime = dateText(calendarTime());
    claimBtn->interactable = false;
    OnRewardClaim.raise();
    MainMenuManager::Instance->EnableMenuPanel();
    // Repaints just this day. The current day and isRewardAvailable stay as they are until the
    // next InitDailyRewards.
    showClaimed(reward);
}
