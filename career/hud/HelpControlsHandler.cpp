/*
 * Steps through the hints with a single index: EnableHelp shows the current one and slows time,
 * and following it restores time, moves the index on and schedules the next.
 */
#include "career/hud/HelpControlsHandler.h"

#include "career/prefs/PlayerPrefHandler.h"

REGISTER(HelpControlsHandler) {
    FIELDS(helpOrderHelper);
    METHODS(SpeedSliderFollowed, EnableHelp, DisableCurrentHelp);
}

namespace {

constexpr float kFirstHintDelay = 7;
constexpr float kSecondsBetweenHints = 1;
constexpr float kSlowMotion = 0.5F;

}  // namespace

void HelpControlsHandler::checkData() const {
    // follow() uses a Hint as an index without a check, so the list must match the enum.
    if (countOf(helpOrderHelper) != static_cast<int>(Hint::Count)) throw DataError("there must be five hints");
}

void HelpControlsHandler::onCreate() {
    Instance = this;
}

void HelpControlsHandler::onFirstRun() {
    if (playerPrefs().CurrentLevelIndex != 0) return object().destroy();
    callAfter(kFirstHintDelay, "EnableHelp");
}

/// The hints go with the flight controls at the end of the mission, and take their slow motion with them.
void HelpControlsHandler::onDisable() {
    cancelCalls();
    // Time is reset only if a hint is showing, so another time scale is not overwritten.
    if (hasIndex(helpOrderHelper, index) && helpOrderHelper[index] && helpOrderHelper[index]->isActive()) {
        setTimeScale(1);
    }
}

void HelpControlsHandler::EnableHelp() {
    if (!hasIndex(helpOrderHelper, index)) return;
    helpOrderHelper[index]->setActive(true);
    setTimeScale(kSlowMotion);
}

void HelpControlsHandler::DisableCurrentHelp() {
    if (!hasIndex(helpOrderHelper, index)) return;
    setTimeScale(1);
    helpOrderHelper[index++]->setActive(false);
    if (hasIndex(helpOrderHelper, index)) callAfter(kSecondsBetweenHints, "EnableHelp");
}

void HelpControlsHandler::follow(Hint hint) {
    // A control used before its hint appears does not count as followed.
    if (helpOrderHelper[static_cast<int>(hint)]->isActiveInHierarchy()) DisableCurrentHelp();
}
