/*
 * Registers the objective's kinds and fields, and the one method callable by name.
 */
#include "career/rules/Objective.h"

REGISTER_ENUM(Objective::Kind, Gate, Landing, Target);

REGISTER(Objective) {
    FIELDS(kind, whenCurrent, whenNear, markerHeight, reached);
    METHODS(complete);
}
