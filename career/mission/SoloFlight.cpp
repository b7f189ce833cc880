#include "career/mission/SoloFlight.h"

#include "core/records/DataRef.h"

using namespace QX::Generics;

REGISTER(SoloFlight) {}

void SoloFlight::onCreate() {
    if (!DataRef::instance) return;
    earlierMode_ = std::exchange(menuSelection().currentGameMode, GameMode::kSingleVehicle);
    earlierPlayers_ = std::exchange(menuSelection().HowManyPlayer, 1);
}

void SoloFlight::onDestroy() {
    if (!DataRef::instance || DataRef::instance->isDoomed()) return;
    menuSelection().currentGameMode = earlierMode_;
    menuSelection().HowManyPlayer = earlierPlayers_;
}
