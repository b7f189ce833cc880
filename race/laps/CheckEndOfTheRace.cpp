/*
 * Listens for each finisher that LapCounterAndPosition reports and, when no player is left racing,
 * asks SceneStepsManager for the next step.
 */
#include "race/laps/CheckEndOfTheRace.h"

#include "core/idioms/Singleton.h"
#include "core/records/DataRef.h"
#include "core/steps/SceneStepsManager.h"
#include "race/laps/LapCounterAndPosition.h"

namespace QX::Generics {

namespace {

bool haveAllFinished(int players) {
    for (int player = 0; player < players; ++player) {
        // A player without a record is passed over, so one missing from the standings can't hold
        // up the end.
        const LapCounterAndPosition::PosInfo* standing = LapCounterAndPosition::standingOf(player);
        if (standing && !standing->IsRaceComplete) return false;
    }
    return true;
}

}  // namespace

REGISTER(CheckEndOfTheRace) {
    METHODS(bInitLapCounter, CheckEndOfTheTheRace);
}

void CheckEndOfTheRace::onCreate() {
    keepFirst(instance, *this);
}

void CheckEndOfTheRace::onFirstRun() {
    LapCounterAndPosition::instance->AVechicleFinishTheRace.subscribe(*this, &CheckEndOfTheRace::CheckEndOfTheTheRace);
}

bool CheckEndOfTheRace::bInitLapCounter() {
    b_InitDone = true;
    return true;
}

void CheckEndOfTheRace::CheckEndOfTheTheRace(int /*playerID*/) {
    logInfo("The Race is Complete");
    const int players = menuSelection().HowManyPlayer;
    const bool complete = haveAllFinished(players);
    logInfo("The Race is Complete: howManyPlayer ->{} | bIsRaceComplete -> {}", players, complete ? "True" : "False");
    // Computer racers raise the event too, so it can come again after the last player is in; the
    // flag keeps that from skipping a step.
    if (!complete || bEndRaceOnce) return;
    bEndRaceOnce = true;
    SceneStepsManager::instance->NextStep();
}

}  // namespace QX::Generics
