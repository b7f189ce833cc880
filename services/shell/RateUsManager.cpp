/*
 * Opens a rating prompt after a delay, freezes the game behind it and acts on the stars chosen.
 * schedulePrompt queues ShowLocalRateUsScreen, OnStarClick locks the stars and starts a closing
 * timer, and DisableSelf puts everything back. The stored rated flag stops both the scheduling and
 * the showing, while isPrompting_ tells onDestroy whether this prompt still has to give the time
 * scale back.
 */
#include "services/shell/RateUsManager.h"

#include "engine/storage/KeyValueStore.h"
#include "engine/ui/controls/Button.h"
#include "kits/store/StoreServices.h"
#include "services/ads/DLW_AdsManager.h"

REGISTER(RateUsManager) {
    FIELDS(starsObjects, localReviewPanel, thankYouScreen, OnFailedAction, timeToShow);
    METHODS(ShowLocalRateUsScreen, OnStarClick, DisableSelf, NoThanks, TimeScale);
}

namespace {

constexpr std::string_view kRatedKey = "RateUsShown";
constexpr int kMostStarsOfALowRating = 3;
constexpr float kCloseAfterHighRating = 4;
constexpr float kCloseAfterLowRating = 2;

}  // namespace

bool RateUsManager::RateUsShown() {
    return prefs().getInt(kRatedKey) != 0;
}

void RateUsManager::schedulePrompt() {
    instance = *this;
    if (!DLW_AdsManager::IsInternetAvailable()) return;
    if (const Ref<RemoteConfigManager> config = RemoteConfigManager::Instance) {
        timeToShow = config->GetRemoteConfigIntegerValue(AD_Placeholders::RateUsTimer);
    }
    if (!RateUsShown()) callAfter(static_cast<float>(timeToShow), "ShowLocalRateUsScreen");
}

void RateUsManager::ShowLocalRateUsScreen() {
    // Checked again because the connection or the rated flag may have changed since the prompt was
    // queued.
    if (!DLW_AdsManager::IsInternetAvailable() || RateUsShown()) return;
    show(localReviewPanel, true);
    isPrompting_ = true;
    setTimeScale(0);
}

/// A scene that was loading already takes the prompt away, and must not begin frozen.
void RateUsManager::onDestroy() {
    if (isPrompting_) TimeScale();
}

void RateUsManager::OnStarClick(int index) {
    showStars(index, false);
    // 3 stars set thank and close after 2 seconds, while 4 stars go to the store and close after
    // 4.
    thank = index <= kMostStarsOfALowRating;
    closing_ = startRoutine(closeAfter(thank ? kCloseAfterLowRating : kCloseAfterHighRating));
    if (thank) {
        schedulePrompt();
    } else {
        startRoutine(reviewInStore());
    }
}

void RateUsManager::DisableSelf() {
    // A second closing would set the time scale under whatever the player has opened since.
    closing_.stop();
    OnFailedAction.raise();
    show(localReviewPanel, false);
    // Clears thank as it reads it, so a later closing without a low rating does not show the
    // thanks.
    if (std::exchange(thank, false)) show(thankYouScreen, true);
    showStars(0, true);
    isPrompting_ = false;
    setTimeScale(1);
}

void RateUsManager::showStars(int count, bool interactable) {
    for (int i = 0; i < countOf(starsObjects); ++i) {
        starsObjects[i]->setActive(i < count);
        starsObjects[i]->parent()->get<Button>()->interactable = interactable;
    }
}

Routine RateUsManager::closeAfter(float realDelay) {
    // Real seconds, because the prompt holds the time scale at 0.
    co_await realSeconds(realDelay);
    DisableSelf();
}

Routine RateUsManager::reviewInStore() {
    // Stored before the store is asked, so the player is not prompted again even if the review
    // flow fails.
    prefs().setInt(kRatedKey, 1);
    logInfo("RequestReview Sent");
    const Ref<StoreReview> store = findComponent<StoreReview>();
    std::string ticket;
    if (store) co_await store->requestTicket(&ticket);
    // Covers both a missing store component and a request that gave no ticket. The timer from
    // OnStarClick then closes the prompt.
    if (ticket.empty()) co_return logInfo("RequestReviewFlowError");

    bool succeeded = false;
    co_await store->launch(ticket, &succeeded);
    if (!succeeded) co_return logInfo("LaunchReviewFlowError");
    DisableSelf();
}
