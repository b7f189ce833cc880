/*
 * Picks a difficulty row by counting roster slots from the end.
 */
#include "race/pilot/PilotSkill.h"

#include "core/modes/GameModeGlobal.h"
#include "core/records/DataRef.h"

namespace QX::Generics {

DifficultyManagerData::AICarParams skillOfSlot(int rosterIndex) {
    const auto& rows = difficultyRecords().at(menuSelection().currentDifficulty).aICarParams;
    if (rows.empty()) return {};
    // With 6 vehicles, index 5 gives |5 + 1 - 6| = 0 and index 1 gives 4, which a table of 3 rows
    // caps at 2.
    const int fromTheEnd = std::abs(rosterIndex + 1 - countOf(GameModeGlobal::instance->vehicleIDList));
    return rows[std::min(fromTheEnd, countOf(rows) - 1)];
}

}  // namespace QX::Generics
