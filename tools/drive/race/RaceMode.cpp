// --race: a field of computer pilots races without a picture, so that tracks and pilots can be tuned by figures.

#include <ctime>

#include "engine/scene/Scenes.h"
#include "race/pilot/VehiclePathFollow.h"
#include "tools/common/RaceSetUp.h"
#include "tools/drive/Option.h"
#include "vehicles/base/VehiclePrefabInit.h"
#include "vehicles/damage/VehicleDamage.h"

namespace drive {
namespace {

using namespace tools;

constexpr float kLongestSetUp = 30;
constexpr float kLongestRace = 400;

/// Counts what happens to the racers before they finish.
class Steward : public Tracked {
public:
    Steward() : race_(*LapCounterAndPosition::instance), tallies_(race_.posList.size()) {
        for (int racer = 0; racer < countOf(tallies_); ++racer) {
            const Ref<VehicleDamage> damage = race_.listVehicles[racer]->object().get<VehicleDamage>();
            damage->VehicleExplosionAction.subscribe(*this, [this, racer, damage] { noteExplosion(racer, *damage); });
        }
    }

    /// True once everyone has finished.
    bool watch() {
        for (int racer = 0; racer < countOf(tallies_); ++racer) {
            const Path& own = *race_.listVehicles[racer]->Track;
            tallies_[racer].leftMainLoop |= std::ranges::any_of(
                own.checkpointsRef, [&](const Ref<SceneObject>& point) { return !contains(own.checkpoints, point); });
        }
        return finisherCount() == countOf(tallies_);
    }

    void report(double cpuSeconds) const {
        int crashes = 0;
        for (int racer = 0; racer < countOf(tallies_); ++racer) {
            const Tally& tally = tallies_[racer];
            crashes += tally.crashes;
            fmt::print("racer={} aircraft={} time={:.1f} crashes={} shot_down={} route={}\n", racer,
                       race_.listVehicles[racer]->vehiclePrefabInit->vehicleDataID, race_.posList[racer].globalTime,
                       tally.crashes, tally.shotDown, tally.leftMainLoop ? "alternative" : "main");
        }
        fmt::print("finished={}/{} crashes={} seconds={:.1f} speed={:.1f}\n", finisherCount(), tallies_.size(), crashes,
                   raceSeconds(), raceSeconds() / cpuSeconds);
    }

private:
    struct Tally {
        int crashes = 0;
        int shotDown = 0;
        bool leftMainLoop = false;
    };

    void noteExplosion(int racer, const VehicleDamage& damage) {
        const LapCounterAndPosition::PosInfo& standing = race_.posList[racer];
        if (standing.IsRaceComplete) return;
        if (damage.lifePoints <= 0) {
            ++tallies_[racer].shotDown;
            return;
        }
        ++tallies_[racer].crashes;
        const Vec3 where = damage.ImpactPosition;
        fmt::print("crash: racer {} after {:.1f} s at [{:.0f}, {:.0f}, {:.0f}]\n", racer, standing.globalTime, where.x,
                   where.y, where.z);
    }

    const LapCounterAndPosition& race_;
    std::vector<Tally> tallies_;
};

Option difficulty("--difficulty", "N", "Of the pilots of --race (1)");

void runRace(Driver& driver, const Option& track) {
    driver.start();
    RaceSetUp setUp;
    if (difficulty.isGiven()) setUp.difficulty = difficulty.whole();
    if (!hasIndex(trackRecords(), track.whole())) throw Failure("there is no such track");
    if (!hasIndex(difficultyRecords(), setUp.difficulty)) throw Failure("there is no such difficulty");
    driver.startIn(std::string(trackRecords()[track.whole()].sceneName));
    setUp.choose();
    if (!driver.runUntil(isRaceUnderWay, kLongestSetUp)) throw Failure("the race did not start");

    Steward steward;
    const std::clock_t start = std::clock();
    const bool allFinished = driver.runUntil([&] { return steward.watch(); }, kLongestRace);
    steward.report(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    if (!allFinished) throw Failure("not everyone finished");
}

Option option("--race", "TRACK", "Eight computer pilots race on the track of that index", runRace);

}  // namespace
}  // namespace drive
