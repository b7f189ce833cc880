/*
 * Walks the stars in list order, pausing before each; with TotalChances at 2, only stars 0 and 1
 * light.
 */
#include "career/hud/StarsWon.h"

#include "career/rules/StarHandler.h"

REGISTER(StarsWon) {
    FIELDS(stars, secondsEach);
}

void StarsWon::onEnable() {
    startRoutine(lightStars());
}

Routine StarsWon::lightStars() {
    for (int i = 0; i < countOf(stars); ++i) {
        co_await realSeconds(secondsEach);
        show(stars[i], i < StarHandler::Instance->TotalChances);
    }
}
