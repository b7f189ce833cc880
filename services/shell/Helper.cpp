/*
 * Runs a countdown on a label as a routine of the given component. The end is turned into a number
 * of seconds once, and from there the routine counts its own one-second steps without reading the
 * clock again.
 */
#include "services/shell/Helper.h"

#include "engine/ui/graphics/Text.h"

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

std::string withTime(std::string pattern, std::int64_t left) {
    constexpr std::string_view kSlot = "{0}";
    const std::size_t slot = pattern.find(kSlot);
    if (slot == std::string::npos) return pattern;
    return pattern.replace(slot, kSlot.size(),
                           fmt::format("{}:{}:{}", left % kDay / kHour, left % kHour / kMinute, left % kMinute));
}

Routine countDown(std::int64_t left, std::string pattern, Ref<Text> label, std::function<void()> onEnd) {
    logInfo("{} total seconds...", left);
    while (left > 0) {
        // Lowered before writing, so 3 seconds show as 2, 1, 0 and onEnd follows one second after
        // the 0. An end that has already passed skips the loop and calls onEnd at once.
        --left;
        writeOn(label, withTime(pattern, left));
        co_await realSeconds(1);
    }
    if (onEnd) onEnd();
}

}  // namespace

RoutineHandle Helper::StartRealtimeCountdown(Component& instance, std::int64_t countdownStartTime,
                                             float totalCountdownDurationInMinutes, std::string stringToConcat,
                                             Ref<Text> countdownUi, std::function<void()> onCountdownEnd) {
    // The cast drops the fraction first: 2.5 minutes from 1000 end at 1120.
    const std::int64_t end = countdownStartTime + static_cast<std::int64_t>(totalCountdownDurationInMinutes) * kMinute;
    return instance.startRoutine(
        countDown(end - calendarTime(), std::move(stringToConcat), countdownUi, std::move(onCountdownEnd)));
}
