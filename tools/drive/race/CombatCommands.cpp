// The script lines that collect, use and check power-ups.

#include "core/race/VehiclesRef.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/powerups/PowerUpsSystemAssistant.h"
#include "race/powerups/weapons/PU_MissilePrefab.h"
#include "tools/common/Steward.h"
#include "tools/drive/Script.h"
#include "tools/drive/pilot/TestPilot.h"
#include "tools/drive/race/CombatObjectives.h"

namespace drive {
namespace {

using namespace QX::Generics;

constexpr float kLongestFight = 600;

PowerUpsSystem& playerOne() {
    const Ref<PowerUpsSystem> player = ofRacer<PowerUpsSystem>(0);
    if (!player) throw Failure("nobody is racing");
    return *player;
}

void flyUntil(Driver& driver, const CombatObjectives::Orders& orders) {
    bool isDone = false;
    CombatObjectives objectives({orders.collectOnly, [&] { return isDone = orders.isDone(); }});
    flyObjectives(driver, objectives, InputDevice::Keyboard, kLongestFight);
    if (!isDone) throw Failure("the race ended first");
}

void collect(Driver& driver, ScriptLine& line) {
    const int wanted = powerUpNamed(line.word());
    flyUntil(driver, {wanted, [wanted] { return playerOne().holds(wanted); }});
}

void fight(Driver& driver, ScriptLine& line) {
    const float seconds = line.numberOr(kLongestFight);
    const Tracked witness;
    tools::HitTally dealt;
    tools::HitTally taken;
    playerOne().hitScored.subscribe(witness, [&](WeaponHit hit) { dealt.add(hit); });
    playerOne().hitTaken.subscribe(witness, [&](WeaponHit hit) { taken.add(hit); });
    CombatObjectives objectives({});
    flyObjectives(driver, objectives, InputDevice::Keyboard, seconds);
    fmt::print("hits_dealt={} shot_down={} hits_taken={} was_shot_down={} place={}\n", dealt.hits, dealt.fatalHits,
               taken.hits, taken.fatalHits, LapCounterAndPosition::standingOf(0)->RacePos + 1);
}

/// Until player one has dealt, or taken, a hit of that weapon.
template <bool dealt>
void fightUntilHit(Driver& driver, ScriptLine& line) {
    const int weapon = powerUpNamed(line.word());
    const Tracked witness;
    bool isHit = false;
    Event<WeaponHit>& hits = dealt ? playerOne().hitScored : playerOne().hitTaken;
    hits.subscribe(witness, [&](WeaponHit hit) { isHit = isHit || hit.powerUp == weapon; });
    flyUntil(driver, {std::nullopt, [&] { return isHit; }});
}

/// Keeps the gun or the missiles that player one holds until they have a target.
void takeAim(Driver& driver, ScriptLine& /*line*/) {
    const int weapon = playerOne().currentPowerUps;
    flyUntil(driver, {weapon, [weapon] { return playerOne().holds(weapon) && isWorthUsing(playerOne()); }});
}

void expectHolding(Driver& /*driver*/, ScriptLine& line) {
    if (playerOne().holds(powerUpNamed(line.word()))) return;
    throw Failure(fmt::format("player one holds {}", powerUpWord(playerOne().currentPowerUps)));
}

/// All that the power-ups change as time passes, in words.
std::string combatState() {
    const PowerUpsSystemAssistant& weapons = *playerOne().object().get<PowerUpsSystemAssistant>();
    std::string state = fmt::format("holding {}, {} bullets, shield {}, {} mines", playerOne().currentPowerUps,
                                    weapons.puMachineGun.howManyBullet, weapons.puShield.b_IsShieldActivated,
                                    findComponents<PU_MinePrefab>().size());
    for (const Ref<PU_MissilePrefab>& missile : findComponents<PU_MissilePrefab>()) {
        const Vec3 at = missile->object().position();
        state += fmt::format(", a missile at [{:.1f}, {:.1f}, {:.1f}]", at.x, at.y, at.z);
    }
    return state;
}

void expectFrozen(Driver& driver, ScriptLine& line) {
    const std::string before = combatState();
    driver.run(line.number());
    if (const std::string after = combatState(); after != before) throw Failure(before + " became " + after);
}

const Command kCollect("collect", "KIND", collect);
const Command kTakeAim("take aim", "", takeAim);
const Command kFight("fight", "[S]", fight);
const Command kFightUntilHitting("fight until hitting with", "KIND", fightUntilHit<true>);
const Command kFightUntilHit("fight until hit by", "KIND", fightUntilHit<false>);
const Command kExpectHolding("expect holding", "KIND", expectHolding);
const Command kExpectFrozen("expect weapons frozen", "S", expectFrozen);

}  // namespace
}  // namespace drive
