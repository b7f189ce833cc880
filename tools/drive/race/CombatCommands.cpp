// The script lines that collect, use and check power-ups.

#include "core/race/VehiclesRef.h"
#include "race/laps/CheckEndOfTheRace.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/powerups/PowerUpsSystemAssistant.h"
#include "race/powerups/weapons/PU_MissilePrefab.h"
#include "tools/common/RaceSetUp.h"
#include "tools/common/Steward.h"
#include "tools/drive/Script.h"
#include "tools/drive/pilot/TestPilot.h"
#include "tools/drive/race/CombatObjectives.h"
#include "vehicles/aircraft/AirplaneController.h"

namespace drive {
namespace {

using namespace QX::Generics;

constexpr float kLongestFight = 600;
/// A goal that so many races in a row miss is out of reach.
constexpr int kMostRaces = 5;
constexpr float kLongestWaitForRace = 30;
/// For a press to take effect.
constexpr float kPatience = 2;

PowerUpsSystem& playerOne() {
    const Ref<PowerUpsSystem> player = ofRacer<PowerUpsSystem>(0);
    if (!player) throw Failure("nobody is racing");
    return *player;
}

/// Flies as `fly` does, so that it neither swerves for a pickup nor uses one, until `isDone`.
class Defenceless : public Objectives {
public:
    explicit Defenceless(std::function<bool()> isDone) : race_(ObjectiveSource::find()), isDone_(std::move(isDone)) {
        if (!race_) throw Failure("there is no race to fly");
    }

    bool isOver() const override { return race_->isOver() || isDone_(); }
    std::optional<Vec3> aim(const QX::VYR::AirplaneController& aircraft) override { return race_->aim(aircraft); }
    void operate(Hands& hands, const QX::VYR::AirplaneController& aircraft) override {
        race_->operate(hands, aircraft);
    }

private:
    std::unique_ptr<Objectives> race_;
    std::function<bool()> isDone_;
};

/// True once the orders are done; false when the race ends first.
bool flyRace(Driver& driver, const CombatObjectives::Orders& orders, InputDevice device = InputDevice::Keyboard) {
    bool isDone = false;
    CombatObjectives objectives({orders.collectOnly, [&] { return isDone = orders.isDone(); }, orders.usesIt});
    flyObjectives(driver, objectives, device, kLongestFight);
    return isDone;
}

/// From the result page, as a player who has not yet had what they came for would: "Race again" looks unavailable
/// while the result is counted and saved, and once it lights up one press must start the next race.
void raceAgain(Driver& driver) {
    const Ref<CheckEndOfTheRace> finished = CheckEndOfTheRace::instance;
    runLine(driver, "until control \"Race again\"");
    runLine(driver, "click \"Race again\"");
    if (!driver.runUntil([&] { return !finished; }, kPatience)) throw Failure("a press on \"Race again\" was lost");
    const auto isRacing = [] {
        return tools::isRaceUnderWay() && CheckEndOfTheRace::instance && !CheckEndOfTheRace::instance->bEndRaceOnce;
    };
    if (!driver.runUntil(isRacing, kLongestWaitForRace)) throw Failure("the next race did not start");
}

/// Whether a pickup lies on the line, or a rival comes within range, is the luck of a race: `flyOne` flies one race
/// and tells whether it got there, and a race that ends first is followed by another. What it took is printed, so that
/// a sweep over seeds shows when lines come to need more races.
void raceUntil(Driver& driver, const std::function<bool()>& flyOne) {
    int races = 1;
    int presses = 0;
    for (; !flyOne(); ++races) {
        if (races == kMostRaces) throw Failure(fmt::format("it did not happen in {} races", kMostRaces));
        raceAgain(driver);
        ++presses;
    }
    printResult("{} took races={} presses={}", driver.activity, races, presses);
}

void flyUntil(Driver& driver, const CombatObjectives::Orders& orders, InputDevice device = InputDevice::Keyboard) {
    raceUntil(driver, [&] { return flyRace(driver, orders, device); });
}

/// With the device that is to use the power-up, so that its control stays on screen: a wreck before it is used would
/// lose it.
void collect(Driver& driver, ScriptLine& line) {
    const int wanted = powerUpNamed(line.word());
    flyUntil(driver, {wanted, [wanted] { return playerOne().holds(wanted); }}, takeDevice(line, InputDevice::Keyboard));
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
    printResult("hits_dealt={} shot_down={} hits_taken={} was_shot_down={} place={}", dealt.hits, dealt.fatalHits,
                taken.hits, taken.fatalHits, LapCounterAndPosition::standingOf(0)->RacePos + 1);
}

/// Until player one has dealt, or taken, a hit of that weapon. Each race has aircraft of its own to listen to.
template <bool dealt>
void fightUntilHit(Driver& driver, ScriptLine& line) {
    const int weapon = powerUpNamed(line.word());
    raceUntil(driver, [&] {
        const Tracked witness;
        bool isHit = false;
        Event<WeaponHit>& hits = dealt ? playerOne().hitScored : playerOne().hitTaken;
        hits.subscribe(witness, [&](WeaponHit hit) { isHit = isHit || hit.powerUp == weapon; });
        // To deal a hit the pilot goes for that weapon. One who shields itself, or shoots down those behind, would
        // only put off a hit that it is to take, so then it just races.
        if (dealt) return flyRace(driver, {weapon, [&] { return isHit; }, true});
        Defenceless objectives([&] { return isHit; });
        flyObjectives(driver, objectives, InputDevice::Keyboard, kLongestFight);
        return isHit;
    });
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

const Command kCollect("collect", "KIND [with keys|pad|touch]", collect);
const Command kTakeAim("take aim", "", takeAim);
const Command kFight("fight", "[S]", fight);
const Command kFightUntilHitting("fight until hitting with", "KIND", fightUntilHit<true>);
const Command kFightUntilHit("fight until hit by", "KIND", fightUntilHit<false>);
const Command kExpectHolding("expect holding", "KIND", expectHolding);
const Command kExpectFrozen("expect weapons frozen", "S", expectFrozen);

}  // namespace
}  // namespace drive
