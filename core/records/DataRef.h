/*
 * Gives all code one way to the shared records and to the menus' choice. Two components hold the
 * assets and publish themselves through `instance`, and the inline functions below look through
 * them. Those functions check nothing, so the components must have been created and the asset
 * concerned must be set before a call.
 */
#pragma once

#include "core/records/DifficultyManagerData.h"
#include "core/records/GlobalDatas.h"
#include "core/records/ModeData.h"
#include "core/records/PlayerMainMenuSelection.h"
#include "core/records/TracksData.h"
#include "core/records/VehicleGlobalData.h"

namespace QX::Generics {

/// Holds the records that every scene reads.
class DataRef : public Component {
public:
    static inline Ref<DataRef> instance;

    Asset<GlobalDatas> mainMenuBuildInSceneID;
    Asset<VehicleGlobalData> vehicleGlobalData;
    Asset<DifficultyManagerData> difficultyManagerData;
    Asset<TracksData> tracksData;
    Asset<ArcadeModeData> arcadeModeData;
    Asset<ChampionshipModeData> championshipModeData;
    Asset<TimeTrialModeData> timeTrialModeData;

    // Accepts records that are not set, although the functions below need theirs.
    void checkData() const override;

private:
    void onCreate() override;
    // Call only with the championship, track and difficulty records set; checkData sees to that.
    void checkChampionships() const;
};

/// Holds the racing menus' choice.
class InfoRememberMainMenuSelection : public Component {
public:
    static inline Ref<InfoRememberMainMenuSelection> instance;

    Asset<PlayerMainMenuSelection> playerMainMenuSelection;

private:
    void onCreate() override;
};

// Returned as mutable, so a change made through it is seen by every later reader.
inline PlayerMainMenuSelection& menuSelection() {
    return *InfoRememberMainMenuSelection::instance->playerMainMenuSelection;
}

// The only record of DataRef handed out as mutable here. InfoVehicle keeps its own copy of the
// rows for the player's flags.
inline VehicleGlobalData& vehicleRecords() {
    return *DataRef::instance->vehicleGlobalData;
}

inline const std::vector<TracksData::trackParams>& trackRecords() {
    return DataRef::instance->tracksData->listTrackParams;
}

inline const std::vector<DifficultyManagerData::DiffifultyParams>& difficultyRecords() {
    return DataRef::instance->difficultyManagerData->difficultyParamsList;
}

inline const ArcadeModeData& arcadeRecord() {
    return *DataRef::instance->arcadeModeData;
}

inline const TimeTrialModeData& timeTrialRecord() {
    return *DataRef::instance->timeTrialModeData;
}

inline const ChampionshipModeData& championshipRecord() {
    return *DataRef::instance->championshipModeData;
}

}  // namespace QX::Generics
