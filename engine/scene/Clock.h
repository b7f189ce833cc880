#pragma once

#include <cstdint>

namespace engine {

inline constexpr float kPhysicsStep = 0.02F;
inline constexpr float kLongestFrame = 0.1F;

/// Rounded down, as a stopwatch does.
inline int toMilliseconds(float seconds) {
    return static_cast<int>(seconds * 1000);
}

/// Game seconds since the last frame; `kPhysicsStep` inside a physics step.
float deltaTime();
float realDeltaTime();
/// Seconds since the world began. Game time follows the time scale; real time does not.
double gameTime();
double realTime();
std::int64_t frameNumber();
/// How far game time has run past the last physics step, as a part of one step.
float stepFraction();

float timeScale();
void setTimeScale(float scale);

/// The device's local date and time, as seconds since 1970-01-01 00:00 on its own wall clock.
std::int64_t calendarTime();
/// For the platform, which knows of the hours that pass while no frame runs.
void setCalendarTime(std::int64_t time);

}  // namespace engine
