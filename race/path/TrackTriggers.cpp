/*
 * Registers the trigger components and their fields; followers and boosters look for these types
 * on whatever they enter.
 */
#include "race/path/TrackTriggers.h"

#include "race/path/AltPath.h"

namespace QX::Generics {

REGISTER(TriggerAltPath) {
    FIELDS(AltPathList, checkpointParent, bestPath);
}

REGISTER(AltPathPlayerTrigger) {
    FIELDS(altPath);
}

REGISTER(TriggerPathOverride) {
    FIELDS(refPosition, OverrideTargetPosition);
}

// Without fields, its presence is the whole message.
REGISTER(PathTriggerAIChoosePU) {}

REGISTER(TriggerAIBooster) {
    FIELDS(durationInPercentage, boostInPercentage);
}

REGISTER(GrpAIBooster) {}

}  // namespace QX::Generics
