/*
 * Runs a configurable list of reward steps, polled in order until each returns true. Most steps go
 * through step, which starts a routine on the first poll and answers false until that routine has
 * ended. The routines read the results of the arcade or championship mode, add coins or set unlock
 * flags, and show a card through addGift. All steps share running_, so they have to be polled one
 * at a time. Flags and coins change in memory first; bUpdateSave is the step that asks for them to
 * be stored.
 */
#include "menus/rewards/RewardAssistant.h"

#include "core/idioms/Formats.h"
#include "core/idioms/Idioms.h"
#include "core/modes/GameModeArcade.h"
#include "core/modes/GameModeChampionship.h"
#include "core/modes/GameModeTimeTrial.h"
#include "core/records/ContentLists.h"
#include "core/records/DataRef.h"
#include "core/save/CanvasAutoSave.h"
#include "core/save/LoadSavePlayerProgession.h"
#include "core/text/CurrentText.h"
#include "engine/ui/graphics/Image.h"
#include "menus/coins/InfoCoins.h"
#include "menus/results/ArcadeResult.h"
#include "menus/results/ChampionshipResult.h"

namespace QX::Generics {

namespace {

constexpr int kCoinGift = 0;
constexpr int kTrackGift = 1;
constexpr int kChampionshipGift = 2;
constexpr float kBeat = 0.5F;  // seconds around each gift
constexpr float kGiftVolume = 0.5F;
constexpr TextRef kUnlockedInArcade{0, 152};
constexpr TextRef kUnlockedInTimeTrial{0, 153};
constexpr TextRef kChampionshipUnlocked{0, 154};

int prizeFor(int place, const std::vector<int>& prizes) {
    return entryOrNone(prizes, place);
}

// Also false when there is no ChampionshipResult, so the end-of-championship steps can stand in a
// list that runs without one.
bool isChampionshipOver() {
    return ChampionshipResult::instance && ChampionshipResult::instance->isChampionshipFinished;
}

Routine saveProgression() {
    CanvasAutoSave::showIndicator(true);
    co_await LoadSavePlayerProgession::instance->store();
    // Keeps the indicator up for half a second more after the store, however quick that was.
    co_await seconds(kBeat);
    CanvasAutoSave::showIndicator(false);
}

}  // namespace

REGISTER(RewardAssistant) {
    FIELDS(grpGifts, objRewardPrefab, rewardList, methodsList);
    METHODS(RewardSequence, ClearRewardSection, bCoinArcadeReward, bTrackReward, bCoinTrackChampReward,
            bUnlockTrackChampReward, bCoinEndChampReward, bUnlockNewChampReward, bUpdateSave);
}

void RewardAssistant::RewardSequence(const std::string& obj) {
    if (obj == "OpenPageProcess") beginPageCustomPart();
    bIsRewardDone = false;
    startRoutine(runSequence());
}

// bIsRewardDone turns true before the page is released, so whatever the page does next already
// sees it set.
Routine RewardAssistant::runSequence() {
    co_await pollInOrder(methodsList);
    bIsRewardDone = true;
    endPageCustomPart();
}

bool RewardAssistant::ClearRewardSection() {
    for (SceneObject* gift : grpGifts->children()) gift->destroy();
    return true;
}

// Not the pair form: a reward with nothing to give ends at once, and must not make the next one be skipped.
// The routine is made on the first poll only.
template <class MakeWork>
bool RewardAssistant::step(MakeWork makeWork) {
    // For example, poll 1 starts the routine, later polls return false while it runs, and the poll
    // that finds it ended clears running_ and returns true. Without that reset the next step would
    // take the old handle for its own and finish without doing its work.
    if (!running_) running_ = startRoutine(makeWork());
    if (running_->isRunning()) return false;
    running_.reset();
    return true;
}

bool RewardAssistant::bCoinArcadeReward() {
    return step([this] {
        // Looks up roster index 0 in the finishing order. With a vehicleList of 2, 0, 1 the place
        // is 1, which picks the second entry of the coin list.
        const int place = std::max(indexOf(ArcadeResult::instance->vehicleList, 0), 0);
        const TracksData::trackParams& track = trackRecords().at(GameModeArcade::instance->selectedTrack());
        return payCoins(prizeFor(place, track.listArcadeCoins));
    });
}

bool RewardAssistant::bTrackReward() {
    return step([this] { return announceTrack(); });
}

bool RewardAssistant::bCoinTrackChampReward() {
    return step([this] { return payCoins(GameModeChampionship::instance->currentRace().winCoinsTrack); });
}

bool RewardAssistant::bUnlockTrackChampReward() {
    return step([this] { return unlockRacedTrack(); });
}

bool RewardAssistant::bCoinEndChampReward() {
    // Returns before step is reached, so no routine is made and the list moves on within the same
    // poll.
    if (!isChampionshipOver()) return true;
    return step([this] {
        const GameModeChampionship& championship = *GameModeChampionship::instance;
        return payCoins(prizeFor(championship.playersRank(), championship.selected().listChampionshipCoins));
    });
}

bool RewardAssistant::bUnlockNewChampReward() {
    return !isChampionshipOver() || step([this] { return unlockNextChampionship(); });
}

bool RewardAssistant::bUpdateSave() {
    return step(saveProgression);
}

Routine RewardAssistant::payCoins(int amount) {
    // A place without a prize ends here, with no card, no sound and no wait.
    if (amount <= 0) co_return;
    co_await seconds(kBeat);
    addGift(rewardList->rewardParamsList.at(kCoinGift).giftPrefab, "+" + coinText(amount));
    InfoCoins::instance->UpdateCoins(amount);
    co_await seconds(kBeat);
}

// Only shows a card, tinted red, and changes no unlock flag; unlockRacedTrack is what does that.
Routine RewardAssistant::announceTrack() {
    addGift(objRewardPrefab, std::string("New Track unlocked")).child(0).get<Image>()->color = {1, 0, 0, 1};
    co_await seconds(kBeat);
}

Routine RewardAssistant::unlockRacedTrack() {
    const ChampionshipModeData::TrackParams& race = GameModeChampionship::instance->currentRace();
    // The two modes keep separate flags for the same TrackID, so one race can give two cards, the
    // second after the first one's beat.
    if (race.UnlockTrackOnArcadeMode) {
        co_await unlock(GameModeArcade::instance->listArcadeTrackState, race.TrackID, kTrackGift, kUnlockedInArcade);
    }
    if (race.UnlockTrackOnTimeTrialMode) {
        std::vector<bool>& flags = GameModeTimeTrial::instance->listTimeTrialTrackState;
        co_await unlock(flags, race.TrackID, kTrackGift, kUnlockedInTimeTrial);
    }
    co_await nextFrame();
}

Routine RewardAssistant::unlockNextChampionship() {
    GameModeChampionship& mode = *GameModeChampionship::instance;
    // A lower rank is better, and the limit itself still counts: with a limit of 2, ranks 0, 1 and
    // 2 unlock and rank 3 does not.
    if (mode.playersRank() > mode.selected().whichPlayerPosToUnlock) co_return;
    co_await unlock(mode.listChampionshipState, mode.selected().whichChampionshipToUnlock, kChampionshipGift,
                    kChampionshipUnlocked);
}

Routine RewardAssistant::unlock(std::vector<bool>& flags, int index, int gift, TextRef text) {
    // An item that is already unlocked gives no second card when the race is repeated. The checked
    // access also throws on an index outside the list, which makes the plain one below valid.
    if (flags.at(index)) co_return;
    flags[index] = true;
    addGift(rewardList->rewardParamsList.at(gift).giftPrefab, text);
    co_await seconds(kBeat);
}

SceneObject& RewardAssistant::addGift(const Asset<Template>& card, TextEntry text) {
    SceneObject& gift = instantiate(card, {.parent = grpGifts});
    // The card template needs at least two children, as its text is the second one.
    gift.child(1).get<CurrentText>()->NewTextManageByScript({std::move(text)});
    // The new card is already counted as a child. As the only one it gets index 0; among three it
    // gets index 1, ahead of the older gifts.
    gift.setSiblingIndex(std::min(1, grpGifts->childCount() - 1));
    playSfx(rewardList->sfxID, kGiftVolume);
    return gift;
}

}  // namespace QX::Generics
