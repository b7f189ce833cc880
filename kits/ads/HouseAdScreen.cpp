/*
 * Shows one poster over the game and reports on closing whether its reward was earned. `onClosed_`
 * doubles as the mark that the screen is open, and real time decides the reward.
 */
#include "kits/ads/HouseAdScreen.h"

#include "engine/audio/AudioListener.h"
#include "engine/platform/Device.h"
#include "engine/ui/graphics/Text.h"

namespace kits {

REGISTER(HouseAdScreen) {
    FIELDS(view, posters, waitingNote, earnedNote, countdown, rewardSeconds);
    METHODS(close);
}

void HouseAdScreen::onCreate() {
    // Components get no updates while the game is covered.
    world().on(Phase::Interface).subscribe(*this, [this] {
        if (isOpen()) showCountdown();
    });
}

void HouseAdScreen::open(bool offersReward, std::function<void(bool)> onClosed) {
    onClosed_ = std::move(onClosed);
    rewardTime_ = offersReward ? std::optional(realTime() + rewardSeconds) : std::nullopt;
    showOnly(posters, nextPoster_);
    nextPoster_ = wrapIndex(nextPoster_ + 1, countOf(posters));
    show(view, true);
    // Sets the notes at once, so those of the last showing do not linger.
    showCountdown();

    device().setCovered(true);
    // Kept so that `close` does not start sound that was already paused.
    soundWasPaused_ = AudioListener::isPaused();
    AudioListener::setPaused(true);
}

void HouseAdScreen::close() {
    if (!isOpen()) return;
    show(view, false);
    AudioListener::setPaused(soundWasPaused_);
    // Emptied before the call, so the callback finds the screen closed and may open it again; the
    // next line then keeps the game covered.
    std::exchange(onClosed_, nullptr)(hasEarned());
    device().setCovered(isOpen());
}

void HouseAdScreen::showCountdown() {
    const bool isWaiting = rewardTime_ && !hasEarned();
    show(waitingNote, isWaiting);
    show(earnedNote, hasEarned());
    // Rounded up: 4.2 seconds left reads 5, and 0 never shows while waiting.
    if (isWaiting && countdown)
        countdown->text = std::to_string(static_cast<int>(std::ceil(*rewardTime_ - realTime())));
}

bool HouseAdScreen::hasEarned() const {
    return rewardTime_ && realTime() >= *rewardTime_;
}

}  // namespace kits
