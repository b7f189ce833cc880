#pragma once

#include "core/Game.h"

namespace engine {
class Text;
}  // namespace engine

class Helper {
public:
    /// Writes the time that is left into `countdownUi` once a real second, as hours:minutes:seconds in place of the
    /// "{0}" in `stringToConcat`. The start is a `calendarTime`, and only whole minutes of the duration count.
    static RoutineHandle StartRealtimeCountdown(Component& instance, std::int64_t countdownStartTime,
                                                float totalCountdownDurationInMinutes, std::string stringToConcat,
                                                Ref<Text> countdownUi, std::function<void()> onCountdownEnd = {});
};
