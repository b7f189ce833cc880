// --race: a field of computer pilots races without a picture, so that tracks and pilots can be tuned by figures.

#include <ctime>

#include "tools/common/Steward.h"
#include "tools/drive/Option.h"
#include "tools/drive/race/CombatObjectives.h"

namespace drive {
namespace {

using namespace tools;

constexpr float kLongestSetUp = 30;
constexpr float kLongestRace = 400;

// Prints the figures of one race in a fixed order: crashes, standings, power-ups, lap counts, then
// the summary line.
void report(const Steward& steward, double cpuSeconds) {
    for (const auto& [racer, seconds, where] : steward.crashes) {
        printResult("crash: racer {} after {:.1f} s at [{:.0f}, {:.0f}, {:.0f}]", racer, seconds, where.x, where.y,
                    where.z);
    }
    const auto& standings = LapCounterAndPosition::instance->posList;
    for (const auto& standing : standings) {
        // The aircraft is looked up by the racer's ID, not by its place in the list, so the order
        // of the standings does not matter here.
        printResult("racer={} aircraft={} time={:.1f}", standing.ID,
                    GameModeGlobal::instance->vehicleIDList[standing.ID], standing.globalTime);
    }
    for (const auto& [powerUp, tally] : steward.weapons) {
        printResult("power_up={} taken={} used={} hits={} fatal={}", powerUpWord(powerUp), tally.taken, tally.usedUp,
                    tally.hits, tally.fatalHits);
    }
    printResult("laps_by_main_loop={} laps_by_route={} shot_down={}", steward.lapsByMainLoop(), steward.lapsByRoute(),
                steward.shotDown);
    // The speed is race time over processor time: 300 s of racing worked out in 10 s prints
    // speed=30.0.
    printResult("finished={}/{} crashes={} seconds={:.1f} speed={:.1f}",
                LapCounterAndPosition::instance->finisherCount(), standings.size(), steward.crashes.size(),
                raceSeconds(), raceSeconds() / cpuSeconds);
}

Option difficulty("--difficulty", "N", "Of the pilots of --race (1)");

void runRace(Driver& driver, const Option& track) {
    driver.start();
    RaceSetUp setUp;
    // Without the option the difficulty of RaceSetUp stands, and it goes through the same check
    // below.
    if (difficulty.isGiven()) setUp.difficulty = difficulty.whole();
    // Both indices are checked before the scene is started, so a wrong one ends the run early with
    // a Failure.
    if (!hasIndex(trackRecords(), track.whole())) throw Failure("there is no such track");
    if (!hasIndex(difficultyRecords(), setUp.difficulty)) throw Failure("there is no such difficulty");
    driver.startIn(std::string(trackRecords()[track.whole()].sceneName));
    setUp.choose();
    if (!driver.runUntil(isRaceUnderWay, kLongestSetUp)) throw Failure("the race did not start");

    // The steward and the clock begin once the race is under way, so the set-up does not count in
    // the speed.
    Steward steward;
    const std::clock_t start = std::clock();
    const bool allFinished = driver.runUntil([&] { return steward.watch(); }, kLongestRace);
    // The report comes before the check, so a race that ran out of time still leaves its figures.
    report(steward, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    if (!allFinished) throw Failure("not everyone finished");
}

Option option("--race", "TRACK", "Eight computer pilots race on the track of that index", runRace);

}  // namespace
}  // namespace drive
