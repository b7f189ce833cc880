/*
 * Counts down by frame time while the aircraft is active and fails the mission at zero. Labels and
 * aircraft come from the gameplay handler, which must exist by the first run.
 */
#include "career/rules/TimmerMissionHandler.h"

#include "career/mission/GameplayHandler.h"
#include "core/idioms/Replay.h"
#include "engine/ui/graphics/Text.h"

REGISTER(TimmerMissionHandler) {
    FIELDS(startTime, checkpointCollectTimeToAdd);
    METHODS(CheckpointCollected, AddTime, GameCompleted);
}

void TimmerMissionHandler::onFirstRun() {
    timeLeft = startTime;
    UpdateTimmerText();
    show(GameplayHandler::Instance->timmerText->object().parent(), true);
    airplane = GameplayHandler::Instance->player;
}

void TimmerMissionHandler::onUpdate() {
    if (IsGameCompleted || !airplane || !airplane->isActive()) return;
    const int shownSeconds = static_cast<int>(timeLeft);
    timeLeft = std::max(timeLeft - deltaTime(), 0.F);
    // The text is rebuilt only when the whole second changes: 12.40 to 12.38 leaves it alone,
    // 12.01 to 11.99 writes 11.
    if (static_cast<int>(timeLeft) != shownSeconds) UpdateTimmerText();
    if (timeLeft > 0) return;
    // Stops later updates, so the failure is reported once.
    IsGameCompleted = true;
    GameplayHandler::Instance->failBecause("noTime");
}

void TimmerMissionHandler::AddTime(float timeToAdd) {
    timeLeft += timeToAdd;
    UpdateTimmerText();
    const Ref<Text> label = GameplayHandler::Instance->timeAddedText;
    // The clock has already been updated here; only the notice of added time is skipped.
    if (!label || timeToAdd == 0) return;
    label->text = fmt::format("+{}", timeToAdd);
    replay(label->object());
}

void TimmerMissionHandler::UpdateTimmerText() {
    GameplayHandler::Instance->timmerText->text = fmt::format("Time Left: {}", static_cast<int>(timeLeft));
}
