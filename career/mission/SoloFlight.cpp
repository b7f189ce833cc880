#include "career/mission/SoloFlight.h"

#include "core/records/DataRef.h"
#include "core/steps/SceneStepsManager.h"

using namespace QX::Generics;

REGISTER(SoloFlight) {}

void SoloFlight::onCreate() {
    earlierMode_ = std::exchange(menuSelection().currentGameMode, GameMode::kSingleVehicle);
    earlierPlayers_ = std::exchange(menuSelection().HowManyPlayer, 1);
}

/// Not left to the scene's init list, which may wait for the saves: cameras and throttle need the aircraft in 0.1 s.
void SoloFlight::onFirstRun() {
    SceneStepsManager::instance->NextStep(GameMode::kSingleVehicle, 0);
}

void SoloFlight::onDestroy() {
    if (!DataRef::instance || DataRef::instance->isDoomed()) return;
    menuSelection().currentGameMode = earlierMode_;
    menuSelection().HowManyPlayer = earlierPlayers_;
}
