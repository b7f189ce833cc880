/*
 * Flies whole races on four tracks and judges them by their totals: times, laps by either route,
 * hits and crashes. runRace flies one race under a Steward, polled until it reports the end, and
 * adds its tallies to the fixture's counters, which therefore sum up the races of one test. The
 * other tests run their own loops, one shooting racers down and one watching the TV cameras.
 */
#include <set>

#include "engine/physics/Casts.h"
#include "race/views/TVSystem.h"
#include "tests/race/RaceFixture.h"
#include "tools/common/Steward.h"

namespace {

/// Whole races among computer pilots, on each track.
class TracksTest : public RaceFixture, public testing::WithParamInterface<const char*> {
protected:
    static constexpr int kMostCrashes = 4;

    int lapsByMainLoop = 0;
    int lapsByRoute = 0;
    /// By power-up id.
    std::map<int, int> usedUp;
    int hits = 0;

    /// The sum of the eight times.
    float runRace(int difficulty, std::uint64_t seed) {
        open({.difficulty = difficulty}, GetParam(), seed);
        // The checks here are EXPECT ones because googletest's ASSERT macros can only be used in
        // functions that return void.
        EXPECT_TRUE(runUntil(tools::isRaceUnderWay));
        EXPECT_TRUE(race().updateLapValueList.empty()) << "someone crossed the line before the release";

        tools::Steward steward;
        EXPECT_TRUE(runUntil([&] { return steward.watch(); }, 200));
        EXPECT_LE(countOf(steward.crashes), kMostCrashes);
        lapsByMainLoop += steward.lapsByMainLoop();
        lapsByRoute += steward.lapsByRoute();
        for (const auto& [powerUp, tally] : steward.weapons) {
            usedUp[powerUp] += tally.usedUp;
            hits += tally.hits;
        }
        float total = 0;
        for (const auto& standing : race().posList) total += standing.globalTime;
        return total;
    }

    // Hidden means that scenery cuts the line from the camera pivot to the racer. A racer who
    // isn't flying doesn't count as hidden.
    static bool isHiddenFromTv(SceneObject& racer) {
        const LayerMask scenery = LayerMask::of(layerNamed("Scenery"));
        return racer.get<VehicleInfo>()->isFlying() &&
               castLine(TVSystem::instance->objPivot->position(), racer.position(), scenery);
    }
};

TEST_P(TracksTest, EveryoneFinishesByBothRoutesAndHarderIsFaster) {
    const float easy = runRace(0, 1);
    const float normal = runRace(1, 2);
    const float hard = runRace(2, 3);
    EXPECT_GT(easy, normal);
    EXPECT_GT(normal, hard);
    EXPECT_GT(lapsByMainLoop, 0);
    EXPECT_GT(lapsByRoute, 0);
    // The tally may hold kinds that were never used up, so the size of the map would not do.
    EXPECT_EQ(std::ranges::count_if(usedUp, [](const auto& kind) { return kind.second > 0; }), 5);
    EXPECT_GT(hits, 0);

    // Eight racers with two laps each. The sum of times must exceed 720 seconds on hard and stay
    // below 1360 on easy.
    constexpr float kLapsFlown = 16;
    EXPECT_GT(hard / kLapsFlown, 45);
    EXPECT_LT(easy / kLapsFlown, 85);
    // Compared exactly, since the same seed must repeat the race to the last bit. It comes last
    // because this race is added to the counters too.
    EXPECT_EQ(runRace(2, 3), hard) << "one seed gave two results";
}

TEST_P(TracksTest, PilotsWhoAreShotDownAllRoundTheLapComeBackCleanlyAndLoseNoLap) {
    open({}, GetParam());
    ASSERT_TRUE(runUntil(tools::isRaceUnderWay));
    tools::Steward steward;
    // Each pass flies for up to 1.7 seconds and ends the loop once the race is over. The targets
    // take turns, so a given racer is hit about every 13.6 seconds, at changing places on the lap.
    // After 200 shots, or 340 seconds, it gives up.
    for (int shot = 0; shot < 200 && !runUntil([&] { return steward.watch(); }, 1.7F); ++shot) {
        racer(shot % 8).get<VehicleDamage>()->LifeUpdate(-1000, VehicleDamage::kMissileDamage);
    }
    EXPECT_EQ(race().finisherCount(), 8);
    EXPECT_GT(steward.shotDown, 50);
    EXPECT_LE(countOf(steward.crashes), kMostCrashes);
    const auto [first, last] = std::ranges::minmax(race().posList, {}, &LapCounterAndPosition::PosInfo::globalTime);
    // A lap takes about 45 seconds or more, so a lost or extra lap would spread the times further
    // than this.
    EXPECT_LT(last.globalTime - first.globalTime, 45) << "someone gained or lost a lap";
}

TEST_P(TracksTest, EveryTvCameraIsUsedAndKeepsItsRacerInSight) {
    constexpr int kMostBlockedLooks = 12;
    constexpr int kFramesBetweenLooks = 10;
    std::set<int> used;
    // It takes a few races for the racer to go both ways.
    for (std::uint64_t seed = 1; seed == 1 || used.size() < TVSystem::instance->camList.size(); ++seed) {
        ASSERT_LT(seed, 16) << "a camera is never used";
        open({.difficulty = 0}, GetParam(), seed);
        ASSERT_TRUE(runUntil(tools::isRaceUnderWay));
        // Starts empty for each race, whereas the set of used cameras grows over all of them.
        std::map<int, int> blockedLooks;
        // Looks once every ten frames, so twelve blocked looks through one camera stand for about
        // 120 frames.
        for (; !race().posList[0].IsRaceComplete && tools::raceSeconds() < 200; frames(kFramesBetweenLooks)) {
            // A racer who is shot down may come back beyond a camera's trigger.
            racer(0).get<VehicleDamage>()->b_Invincibility = true;
            used.insert(TVSystem::instance->currentActivatedCam);
            if (isHiddenFromTv(racer(0))) ++blockedLooks[TVSystem::instance->currentActivatedCam];
        }
        for (const auto& [camera, looks] : blockedLooks) EXPECT_LE(looks, kMostBlockedLooks) << "camera " << camera;
    }
}

// The track's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, TracksTest, testing::Values("CoralCoast", "RedCanyon", "FrostPeaks", "NeonCity"),
                         [](const auto& test) { return test.param; });

}  // namespace
