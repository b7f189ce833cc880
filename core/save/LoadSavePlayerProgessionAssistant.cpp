/*
 * Turns the state of the mode, vehicle and coin components into section texts, and hands stored
 * sections back to the same components. It keeps no state of its own: a writer reads the live
 * instance and a reader passes its text to that instance's `Init`, so those components have to
 * exist first. What a writer puts down and the order it uses have to stay in step with what the
 * matching `Init` reads.
 */
#include "core/save/LoadSavePlayerProgessionAssistant.h"

#include <chrono>

#include "core/modes/GameModeArcade.h"
#include "core/modes/GameModeChampionship.h"
#include "core/modes/GameModeGlobal.h"
#include "core/modes/GameModeTimeTrial.h"
#include "core/modes/InfoVehicle.h"
#include "core/save/LoadSavePlayerProgession.h"
#include "core/save/Section.h"
#include "menus/coins/InfoCoins.h"

namespace QX::Generics {

namespace {

/// A damaged section is reported, and the load goes on.
bool finishSection(bool wasSound) {
    // The answer is true either way because the load waits until its readers say they are done; a
    // false for bad text could keep it waiting.
    if (!wasSound) LoadSavePlayerProgession::instance->reportDamage();
    return true;
}

}  // namespace

REGISTER(LoadSavePlayerProgessionAssistant) {
    METHODS(SaveInfo01, LoadInfo01, SaveVehicleInfo, LoadVehicleInfo, SaveChampionshipModeInfo,
            LoadChampionshipModeInfo, SaveArcadeModeInfo, LoadArcadeModeInfo, SaveTimeTrialModeInfo,
            LoadTimeTrialModeInfo, SaveGlobalModeInfo, LoadGlobalModeInfo, SaveCoins, LoadCoins, sCoinsValue,
            bUpdateCoinsValue, sDayValue, bUpdateMonthValue);
}

bool LoadSavePlayerProgessionAssistant::LoadInfo01(const std::string& sData) const {
    // An empty text is what a new player has, so it counts as sound. Other text has to equal the
    // marker `Info_01` exactly.
    return finishSection(sData.empty() || sData == SaveInfo01());
}

std::string LoadSavePlayerProgessionAssistant::SaveVehicleInfo() const {
    using Row = VehicleGlobalData::CarParameters;
    const std::vector<Row>& rows = InfoVehicle::instance->vehicleParametersInGameList;
    // Both lists carry their length, so that a reader knows where the first ends. Two vehicles,
    // the first unlocked and both shown, give `2_T_F_2_T_T`.
    return SectionWriter().counted(flagsOf(rows, &Row::isUnlocked)).counted(flagsOf(rows, &Row::bShow)).finish();
}

bool LoadSavePlayerProgessionAssistant::LoadVehicleInfo(const std::string& sData) {
    return finishSection(InfoVehicle::instance->Init(sData));
}

std::string LoadSavePlayerProgessionAssistant::SaveChampionshipModeInfo() const {
    const GameModeChampionship& mode = *GameModeChampionship::instance;
    // The states come first and the positions second; swapping them would make older saves
    // unreadable or misread.
    return SectionWriter().counted(mode.listChampionshipState).counted(mode.listChampionshipPosition).finish();
}

bool LoadSavePlayerProgessionAssistant::LoadChampionshipModeInfo(const std::string& sData) {
    return finishSection(GameModeChampionship::instance->Init(sData));
}

std::string LoadSavePlayerProgessionAssistant::SaveArcadeModeInfo() const {
    // A single list needs no length, because it runs to the end of the section: three tracks with
    // the first open give `T_F_F`.
    return SectionWriter().flags(GameModeArcade::instance->listArcadeTrackState).finish();
}

bool LoadSavePlayerProgessionAssistant::LoadArcadeModeInfo(const std::string& sData) {
    return finishSection(GameModeArcade::instance->Init(sData));
}

std::string LoadSavePlayerProgessionAssistant::SaveTimeTrialModeInfo() const {
    return SectionWriter().flags(GameModeTimeTrial::instance->listTimeTrialTrackState).finish();
}

bool LoadSavePlayerProgessionAssistant::LoadTimeTrialModeInfo(const std::string& sData) {
    return finishSection(GameModeTimeTrial::instance->Init(sData));
}

std::string LoadSavePlayerProgessionAssistant::SaveGlobalModeInfo() const {
    return SectionWriter().numbers(GameModeGlobal::instance->vehicleIDList).finish();
}

bool LoadSavePlayerProgessionAssistant::LoadGlobalModeInfo(const std::string& sData) {
    // Damage is not reported from here: the reader answers true whatever ids were stored.
    GameModeGlobal::instance->Init(sData);
    return true;
}

std::string LoadSavePlayerProgessionAssistant::SaveCoins() const {
    // The section is the bare number, with no separators.
    return std::to_string(InfoCoins::instance->currentPlayerCoins);
}

bool LoadSavePlayerProgessionAssistant::LoadCoins(const std::string& sData) {
    return finishSection(InfoCoins::instance->InitCoins(sData));
}

// Gives the number of the month, not of the day: `7` on each day of July, with no leading zero.
// The clock value is taken as seconds since the start of 1970, and no time zone is applied here.
std::string LoadSavePlayerProgessionAssistant::sDayValue() const {
    const std::chrono::sys_seconds now{std::chrono::seconds(calendarTime())};
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(now)};
    return std::to_string(static_cast<unsigned>(today.month()));
}

bool LoadSavePlayerProgessionAssistant::bUpdateMonthValue(const std::string& sData) const {
    // The stored month is only logged, with `None` for an empty section.
    logInfo("Month saved: {}", sData.empty() ? "None" : sData);
    return true;
}

}  // namespace QX::Generics
