// The script lines that start a race and wait for what happens in it.

#include "core/race/VehiclesRef.h"
#include "race/laps/CheckEndOfTheRace.h"
#include "race/powerups/PowerUpsSystem.h"
#include "tools/common/RaceSetUp.h"
#include "tools/drive/Script.h"
#include "vehicles/aircraft/AircraftOutfit.h"
#include "vehicles/booster/VehicleBooster.h"

namespace drive {
namespace {

using namespace tools;

// The mode must be the next thing on the line, and the first name that is accepted decides it.
int takeMode(ScriptLine& line) {
    static constexpr std::pair<std::string_view, int> kModes[] = {{"arcade", GameMode::kArcade},
                                                                  {"time-trial", GameMode::kTimeTrial},
                                                                  {"championship", GameMode::kChampionship},
                                                                  {"spectator", GameMode::kChosenVehicleCount},
                                                                  {"solo", GameMode::kSingleVehicle}};
    for (const auto& [name, mode] : kModes) {
        if (line.accept(name)) return mode;
    }
    throw Failure("there is no such game mode");
}

void startRace(Driver& driver, ScriptLine& line) {
    RaceSetUp setUp{.mode = takeMode(line)};
    const std::string track = line.word();
    // A spectator race has no players unless the line says otherwise; the other modes start with
    // one.
    setUp.players = setUp.mode == GameMode::kChosenVehicleCount ? 0 : 1;
    // The options are looked for in this order only, each at most once. One that is left out keeps
    // the default of `RaceSetUp`, or the player count set above.
    if (line.accept("difficulty")) setUp.difficulty = line.whole();
    if (line.accept("players")) setUp.players = line.whole();
    if (line.accept("aircraft")) setUp.aircraft = line.whole();
    driver.startIn(track);
    setUp.choose();
    GameModeGlobal::instance->currentSelectedTrack = track;
}

// False rather than a failure while there is no race, so that `waitFor` can go on asking through a
// scene change. The conditions below treat a missing player in the same way.
bool havePlayersFinished() {
    return CheckEndOfTheRace::instance && CheckEndOfTheRace::instance->bEndRaceOnce;
}

bool hasCrashed() {
    const Ref<VehicleInfo> player = ofRacer<VehicleInfo>(0);
    return player && player->b_IsRespawn;
}

bool isFlying() {
    const Ref<VehicleInfo> player = ofRacer<VehicleInfo>(0);
    return player && player->isFlying();
}

// Only an exact match counts: a boost still below or above `HowManyBoost` is not boosting yet.
bool isBoosting() {
    const Ref<VehicleBooster> booster = ofRacer<VehicleBooster>(0);
    return booster && booster->currentBoost == booster->HowManyBoost;
}

/// How often player one has been shot down since `until racing`: a wreck costs places that no pace can promise back.
struct Wrecks {
    Ref<PowerUpsSystem> racer;
    int count = 0;
};

// The count outlives the script line that starts it, since `until racing` and `expect place` are
// separate commands.
Wrecks& wrecks() {
    static Wrecks counted;
    return counted;
}

void countWrecks() {
    const Ref<PowerUpsSystem> racer = ofRacer<PowerUpsSystem>(0);
    // A repeated `until racing` in the same race finds the same racer and changes nothing.
    // Otherwise the count would fall back to 0 and a second subscription would count each wreck
    // twice.
    if (!racer || wrecks().racer.get() == racer.get()) return;
    wrecks() = {racer, 0};
    // Hits that leave the aircraft flying add nothing.
    racer->hitTaken.subscribe(*racer, [](WeaponHit hit) { wrecks().count += hit.isFatal ? 1 : 0; });
}

void untilRacing(Driver& driver, ScriptLine& line) {
    if (!driver.runUntil(isRaceUnderWay, line.timeLimit())) throw Failure("it did not happen in time");
    // Counting starts only here, once the race is under way, so the aircraft to listen to should
    // exist.
    countWrecks();
}

// Prints the count as well as answering, even when it is 0.
bool wasShotDown() {
    const Ref<PowerUpsSystem> racer = ofRacer<PowerUpsSystem>(0);
    // A new race brings another racer, so a count left from the previous one is refused instead of
    // being taken for this race's.
    if (!racer || wrecks().racer.get() != racer.get()) throw Failure("only a race after `until racing` counts wrecks");
    printResult("was_shot_down={}", wrecks().count);
    return wrecks().count > 0;
}

/// The best and worst place allowed: "N" or "N to N".
std::pair<int, int> takePlaces(ScriptLine& line) {
    const int best = line.whole();
    // A single number is both limits: "2" gives {2, 2} and accepts second place only, while "2 to
    // 4" gives {2, 4}.
    return {best, line.accept("to") ? line.whole() : best};
}

void expectPlace(Driver&, ScriptLine& line) {
    auto [best, worst] = takePlaces(line);
    // A pilot who was shot down has lost places by luck, but not without bound.
    if (line.accept("unless shot down")) {
        if (!line.accept("then")) throw Failure("say which places a pilot who was shot down may take: then N [to N]");
        // Read before asking about wrecks, so that the words are used up and checked whether or
        // not the pilot was shot down.
        const std::pair<int, int> wrecked = takePlaces(line);
        // With "1 unless shot down then 1 to 4", third place fails after no wreck and passes after
        // one. Wrecks are asked about only when the line has this clause, so a plain `expect
        // place` works without `until racing`.
        if (wasShotDown()) std::tie(best, worst) = wrecked;
    }
    const LapCounterAndPosition::PosInfo* standing = LapCounterAndPosition::standingOf(0);
    // `RacePos` counts from 0 and places from 1. A missing standing gives 0, which fails against
    // any best place of 1 or more.
    const int place = standing ? standing->RacePos + 1 : 0;
    if (place < best || place > worst) throw Failure(fmt::format("player one is in place {}", place));
}

void expectRacers(Driver&, ScriptLine& line) {
    // Outside a race the count is 0, so "expect racers 0" holds there.
    const int count = VehiclesRef::instance ? countOf(VehiclesRef::instance->listVehicles) : 0;
    if (count != line.whole()) throw Failure(fmt::format("there are {} aircraft", count));
}

void expectAircraft(Driver&, ScriptLine& line) {
    if (!VehiclesRef::instance) throw Failure("nobody is racing");
    for (const Ref<VehicleInfo>& racer : VehiclesRef::instance->listVehicles) {
        // Ids are matched with racers in list order, and racers beyond the last id go unchecked:
        // one id checks just the first.
        if (line.isAtEnd()) return;
        const VehicleGlobalData::CarParameters& row = vehicleRow(line.whole());
        // Types are compared, not ids, so two rows of the same type would both match.
        if (racer->object().get<QX::VYR::AircraftOutfit>()->type == row.type) continue;
        throw Failure(fmt::format("player {} does not fly the {}", racer->playerNumber + 1, row.name));
    }
}

// Taking the condition as a template argument makes each instance a plain function of driver and
// line, the form that `Command` is given for the other handlers.
template <bool (*condition)()>
void waitFor(Driver& driver, ScriptLine& line) {
    if (!driver.runUntil(condition, line.timeLimit())) throw Failure("it did not happen in time");
}

const Command kRace("race", "MODE TRACK [difficulty N] [players N] [aircraft N]", startRace);
const Command kExpectRacers("expect racers", "N", expectRacers);
const Command kExpectAircraft("expect aircraft", "ID [ID]", expectAircraft);
const Command kExpectPlace("expect place", "N [to N] [unless shot down then N [to N]]", expectPlace);
// Not a `waitFor` like the waits below, because it also starts the count of wrecks that "unless
// shot down" depends on.
const Command kUntilRacing("until racing", "[within S]", untilRacing);
const Command kUntilFinished("until finished", "[within S]", waitFor<havePlayersFinished>);
const Command kUntilBoosting("until boosting", "[within S]", waitFor<isBoosting>);
const Command kUntilCrashed("until crashed", "[within S]", waitFor<hasCrashed>);
const Command kUntilFlying("until flying", "[within S]", waitFor<isFlying>);

}  // namespace
}  // namespace drive
