/*
 * Builds the player's vehicle rows from the shared records and overlays the saved flags, which
 * Init reads from a section of text.
 */
#include "core/modes/InfoVehicle.h"

#include "core/idioms/Singleton.h"
#include "core/records/DataRef.h"
#include "core/save/Section.h"

namespace QX::Generics {

REGISTER(InfoVehicle) {
    FIELDS(currentVehicleDisplayedInTheGarage, listSelectedVehicles);
}

void InfoVehicle::onCreate() {
    keepOnly(instance, *this);
}

bool InfoVehicle::Init(const std::string& sData) {
    using Row = VehicleGlobalData::CarParameters;
    std::vector<Row>& rows = vehicleParametersInGameList;
    // The assignment copies the rows, so flags from an earlier load do not linger and the shared
    // record stays as it was.
    rows = vehicleRecords().carParametersList;
    SectionReader section(sData);
    std::vector<int> counts;
    // The order matters, as one reader goes through the section: unlock flags first, then shown
    // flags.
    for (bool Row::*flag : {&Row::isUnlocked, &Row::bShow}) {
        std::vector<bool> flags = flagsOf(rows, flag);
        counts.push_back(section.counted(flags));
        for (int i = 0; i < countOf(rows); ++i) rows[i].*flag = flags[i];
    }
    // Both lists are of the same vehicles.
    section.require(counts.front() == counts.back());
    return section.wasSound();
}

int InfoVehicle::vehicleInGarage() const {
    return vehicleRecords().order().rowAt(currentVehicleDisplayedInTheGarage);
}

}  // namespace QX::Generics
