/*
 * Runs the listed steps when the vehicle enters a collider whose object carries a
 * `TriggerAIBooster`, without reading the zone's percentages.
 */
#include "race/pilot/AIBooster.h"

#include "engine/physics/Collider.h"
#include "race/path/TrackTriggers.h"

namespace QX::Generics {

REGISTER(AIBooster) {
    FIELDS(methodsList);
}

void AIBooster::onTriggerEnter(Collider& other) {
    if (other.object().get<TriggerAIBooster>()) CallMethods_Pc::Call_A_Method(methodsList);
}

}  // namespace QX::Generics
