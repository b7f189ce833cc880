/*
 * Turns a weapon hit announced by the power-up system into a line with an icon and words, which a
 * timer routine hides again.
 */
#include "race/powerups/hud/HitReport.h"

#include "core/modes/GameModeGlobal.h"
#include "core/race/PowerUpsSceneRef.h"
#include "core/records/ContentLists.h"
#include "core/text/CurrentText.h"
#include "engine/ui/graphics/Image.h"

namespace QX::Generics {

REGISTER(HitReport) {
    FIELDS(reportsHitsTaken, hitText, fatalText, ownGoalText, seconds, line, icon, label, onHit, onFatalHit);
}

void HitReport::listenTo(PowerUpsSystem& system) {
    Event<WeaponHit>& hits = reportsHitsTaken ? system.hitTaken : system.hitScored;
    hits.subscribe(*this, &HitReport::report);
}

void HitReport::report(WeaponHit hit) {
    if (!isLive()) return;
    // A new hit ends the wait of the one before it; otherwise that older timer would hide the new
    // line too early.
    stopRoutines();
    startRoutine(showLine());
    icon->picture = PowerUpsSceneRef::instance->powerUpsDatas->listPowerUps.at(hit.powerUp).spPowerUp;
    label->NewTextManageByScript(wordsFor(hit));
    (hit.isFatal ? onFatalHit : onHit).raise();
}

std::vector<TextEntry> HitReport::wordsFor(const WeaponHit& hit) const {
    // An own goal has no other pilot to name, so the text stands alone.
    if (hit.attacker == hit.victim) return {ownGoalText};
    return {hit.isFatal ? fatalText : hitText, racerName(reportsHitsTaken ? hit.attacker : hit.victim)};
}

Routine HitReport::showLine() {
    line->setActive(true);
    co_await unpausedSeconds(seconds);
    line->setActive(false);
}

}  // namespace QX::Generics
