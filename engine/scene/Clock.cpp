/*
 * Keeps game, real and calendar time in one service, which the free functions read. After
 * beginFrame() has moved the times on, takeStep() has to be called until it returns false, because
 * that last call also switches deltaTime() back from the step to the frame.
 */
#include "engine/scene/Clocks.h"

namespace engine {

void Clocks::beginFrame(float realSeconds) {
    ++frame;
    realDelta = std::clamp(realSeconds, 0.F, kLongestFrame);
    gameDelta = suspended ? 0 : realDelta * scale;
    real += realDelta;
    game += gameDelta;
    // Keeps the calendar right when a frame is cut short: of 0.25 s, real time gets 0.1 and the
    // origin the other 0.15.
    calendarOrigin += realSeconds - realDelta;
}

bool Clocks::takeStep() {
    // With game time at 0.05 and no steps taken, two calls succeed and the third fails, leaving
    // `stepped` at 0.04 and stepFraction() at 0.5.
    inStep = hasReached(game, stepped + kPhysicsStep);
    if (inStep) stepped += kPhysicsStep;
    return inStep;
}

float deltaTime() {
    const Clocks& clocks = service<Clocks>();
    return clocks.inStep ? kPhysicsStep : clocks.gameDelta;
}

float realDeltaTime() {
    return service<Clocks>().realDelta;
}

double gameTime() {
    return service<Clocks>().game;
}

double realTime() {
    return service<Clocks>().real;
}

std::int64_t frameNumber() {
    return service<Clocks>().frame;
}

float stepFraction() {
    const Clocks& clocks = service<Clocks>();
    return clamp01(static_cast<float>((clocks.game - clocks.stepped) / kPhysicsStep));
}

float timeScale() {
    return service<Clocks>().scale;
}

void setTimeScale(float scale) {
    service<Clocks>().scale = std::max(scale, 0.F);
}

std::int64_t calendarTime() {
    // Half a millisecond keeps a time that was just set from rounding down to the second before.
    constexpr double kRounding = 5e-4;
    return static_cast<std::int64_t>(service<Clocks>().calendarOrigin + realTime() + kRounding);
}

void setCalendarTime(std::int64_t time) {
    service<Clocks>().calendarOrigin = static_cast<double>(time) - realTime();
}

}  // namespace engine
