#pragma once

#include "core/steps/MethodList.h"
#include "core/text/TextRef.h"

namespace QX::Generics {

struct RewardListData;

/// Pays what a race or a championship has earned, one gift card after another, and saves it.
class RewardAssistant : public Component {
public:
    /// New gifts go right after its first child.
    Ref<SceneObject> grpGifts;
    /// The card of `bTrackReward`.
    Asset<Template> objRewardPrefab;
    Asset<RewardListData> rewardList;
    /// The steps below, in order. Nothing is stored unless it ends with `bUpdateSave`.
    StepList methodsList;
    bool bIsRewardDone = false;

    /// "OpenPageProcess" keeps the page waiting until all the steps are done.
    void RewardSequence(const std::string& obj);
    bool ClearRewardSection();

    bool bCoinArcadeReward();
    bool bTrackReward();
    bool bCoinTrackChampReward();
    bool bUnlockTrackChampReward();
    bool bCoinEndChampReward();
    bool bUnlockNewChampReward();
    bool bUpdateSave();

private:
    template <class MakeWork>
    bool step(MakeWork makeWork);
    Routine runSequence();
    Routine payCoins(int amount);
    Routine announceTrack();
    Routine unlockRacedTrack();
    Routine unlockNextChampionship();
    Routine unlock(std::vector<bool>& flags, int index, int gift, TextRef text);
    SceneObject& addGift(const Asset<Template>& card, TextEntry text);

    /// The routine of the step that is being polled.
    std::optional<RoutineHandle> running_;
};

}  // namespace QX::Generics
