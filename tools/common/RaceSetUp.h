#pragma once

#include "core/modes/GameModeGlobal.h"
#include "core/modes/InfoVehicle.h"
#include "core/records/DataRef.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/pilot/SelectVehicleList.h"

// For the tools and tests that start a race without going through the menus.
namespace tools {

using namespace QX::Generics;

struct RaceSetUp {
    static constexpr int kFullField = 8;

    int mode = GameMode::kChosenVehicleCount;
    int difficulty = 1;
    int players = 0;
    /// The first player's vehicle id; the second flies the next one.
    int aircraft = 0;

    /// Makes the choices that the menus would have made. Call it before the track's first frame.
    void choose() const {
        menuSelection().currentGameMode = mode;
        menuSelection().currentDifficulty = difficulty;
        menuSelection().HowManyPlayer = players;
        menuSelection().howManyVehicleInSelectedGameMode = kFullField;
        InfoVehicle::instance->listSelectedVehicles = {aircraft,
                                                       (aircraft + 1) % countOf(vehicleRecords().carParametersList)};
        GameModeGlobal::instance->GenerateNameList();
        GameModeGlobal::instance->vehicleIDList = {aircraft};
        if (mode == GameMode::kChosenVehicleCount) {
            GameModeGlobal::instance->vehicleIDList = SelectVehicleList::listVehicleAI(kFullField + players);
        }
        SelectVehicleList roster;
        roster.SelectVehicleArcadeTimeTrial();
        roster.SelectVehicleChampionship();
    }
};

inline bool isRaceUnderWay() {
    return LapCounterAndPosition::instance && LapCounterAndPosition::instance->bAllowPositionToBeUpdated;
}

/// The time of the last to finish, or the time so far.
inline float raceSeconds() {
    return std::ranges::max(LapCounterAndPosition::instance->posList, {}, &LapCounterAndPosition::PosInfo::globalTime)
        .globalTime;
}

}  // namespace tools
