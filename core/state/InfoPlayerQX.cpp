/*
 * Compares the interface's current flags with one of the expected states set up in the scene data.
 * returnCheckState picks the state by index, and all four flags must pass for it to answer true.
 */
#include "core/state/InfoPlayerQX.h"

#include "core/idioms/Singleton.h"

namespace QX::Generics {

REGISTER(InfoPlayerQX::CheckState) {
    FIELDS(s_Name, b_Use_IsSentenceInProcess, b_IsSentenceInProcess, b_Use_IsPageInProcess, b_IsPageCustomPartInProcess,
           b_Use_IsAvailableToDoSomething, b_IsAvailableToDoSomething, b_Use_ProcessToDisplayNewPageInProgress,
           b_ProcessToDisplayNewPageInProgress);
}

REGISTER(InfoPlayerQX) {
    FIELDS(b_IsSentenceInProcess, b_ProcessToDisplayNewPageInProgress, b_IsPageCustomPartInProcess,
           b_IsAvailableToDoSomething, listCheckStates);
    METHODS(returnCheckState);
}

void InfoPlayerQX::onCreate() {
    keepOnly(instance, *this);
}

bool InfoPlayerQX::returnCheckState(int whichCheckState) const {
    // An index outside the list throws std::out_of_range.
    const CheckState& wanted = listCheckStates.at(whichCheckState);
    // A flag that does not count passes whatever its value; one that counts must match. A
    // CheckState left at its defaults expects b_IsPageCustomPartInProcess to be false, so it fails
    // while that flag still has its initial true.
    const auto holds = [](bool counts, bool expected, bool actual) { return !counts || expected == actual; };
    return holds(wanted.b_Use_IsSentenceInProcess, wanted.b_IsSentenceInProcess, b_IsSentenceInProcess) &&
           holds(wanted.b_Use_IsAvailableToDoSomething, wanted.b_IsAvailableToDoSomething,
                 b_IsAvailableToDoSomething) &&
           holds(wanted.b_Use_IsPageInProcess, wanted.b_IsPageCustomPartInProcess, b_IsPageCustomPartInProcess) &&
           holds(wanted.b_Use_ProcessToDisplayNewPageInProgress, wanted.b_ProcessToDisplayNewPageInProgress,
                 b_ProcessToDisplayNewPageInProgress);
}

}  // namespace QX::Generics
