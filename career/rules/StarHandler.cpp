/*
 * Keeps a count of chances and redraws the whole row of stars from it after each change.
 * Collisions pass through a pause between hits, while a direct call to ChanceLost does not.
 */
#include "career/rules/StarHandler.h"

#include "career/mission/GameplayHandler.h"

REGISTER(StarHandler) {
    FIELDS(stars, canLevelFailed, chanceLost);
    METHODS(PlayerCollideWithObsticle, ChanceLost, ChanceGain, ChanceStarState, DealDamageAgain, setCanLevelFailed);
}

namespace {

constexpr float kSecondsBetweenHits = 1;

}  // namespace

void StarHandler::onCreate() {
    Instance = this;
}

void StarHandler::onFirstRun() {
    TotalChances = countOf(stars);
}

void StarHandler::PlayerCollideWithObsticle() {
    // Reads and clears the flag in one step. A hit during the pause costs nothing and does not
    // lengthen it.
    if (!std::exchange(dealDamage, false)) return;
    ChanceLost();
    callAfter(kSecondsBetweenHits, "DealDamageAgain");
}

void StarHandler::ChanceLost() {
    // A protected last chance raises no event either.
    if (GameplayHandler::Instance->isOver() || (TotalChances == 1 && !canLevelFailed)) return;
    --TotalChances;
    ChanceStarState(false);
    chanceLost.raise();
    if (TotalChances == 0) GameplayHandler::Instance->failBecause("noStars");
}

void StarHandler::ChanceGain() {
    if (TotalChances >= countOf(stars)) return;
    ++TotalChances;
    ChanceStarState(true);
}

// The argument is ignored; the count alone decides.
void StarHandler::ChanceStarState(bool /*status*/) {
    showFirst(stars, TotalChances);
}
