/*
 * Checks lap counting, places, the end of the race and the wrong-way handling on a running race.
 * Crossings are either queued by hand in updateLapValueList or flown, and the outcome is read from
 * posList, the HUD and the events raised. howLapDone is 1 before a racer first crosses the line
 * and 2 during its first lap, so it runs ahead of the laps really completed. Places are counted
 * from 0 in posList and from 1 on the HUD.
 */
#include "core/audio/SoundFxManager.h"
#include "core/pause/PauseManager.h"
#include "core/steps/SceneStepsManager.h"
#include "engine/audio/AudioSource.h"
#include "race/laps/CheckEndOfTheRace.h"
#include "race/laps/LapCounterBadge.h"
#include "tests/race/RaceFixture.h"
#include "vehicles/damage/VehicleDamage.h"

namespace {

class LapsTest : public RaceFixture {
protected:
    // Queues a crossing without moving the racer, then gives the counter two frames to take it.
    static void cross(int index) {
        race().updateLapValueList.push_back(index);
        frames(2);
    }

    static void crossTheStart(int index) {
        // Waits for the racer to fly over the line by itself.
        ASSERT_TRUE(runUntil([&] { return race().posList[index].howLapDone == 2; }, 4));
    }
};

TEST_F(LapsTest, TheFirstCrossingIsTheStartAndTheThirdTheFinish) {
    start();
    std::vector<int> finishers;
    race().AVechicleFinishTheRace.subscribe(race(), [&](int id) { finishers.push_back(id); });
    const LapCounterAndPosition::PosInfo& player = race().posList[0];

    crossTheStart(0);
    EXPECT_EQ(hudText("Player 1/Lap/Value"), "1/2");
    EXPECT_TRUE(player.lapsTime.empty());
    cross(0);
    EXPECT_EQ(hudText("Player 1/Lap/Value"), "2/2");
    EXPECT_TRUE(finishers.empty());
    run(1);
    cross(0);
    ASSERT_EQ(player.lapsTime.size(), 2U);
    // The start adds no lap time, so the two laps together make up the whole race time.
    EXPECT_FLOAT_EQ(player.lapsTime[0] + player.lapsTime[1], player.globalTime);

    const float finishTime = player.globalTime;
    // A crossing after the finish must change nothing: no second event, and the clock and the lap
    // display stay as they are.
    cross(0);
    EXPECT_EQ(finishers, std::vector{0});
    EXPECT_EQ(player.globalTime, finishTime);
    EXPECT_EQ(hudText("Player 1/Lap/Value"), "2/2");
    EXPECT_EQ(hudText("Player 1/Time/Value"), LapCounterAndPosition::FormatTimer(finishTime));
}

TEST_F(LapsTest, TheRaceEndsOnceWhenBothPlayersHaveFinished) {
    start(GameMode::kArcade, 2);
    const auto finish = [](int index) {
        while (!race().posList[index].IsRaceComplete) cross(index);
    };
    finish(5);
    finish(1);
    // Racer 5 and player two are done, but player one is still flying, so the race must go on.
    EXPECT_FALSE(CheckEndOfTheRace::instance->bEndRaceOnce);
    const int step = SceneStepsManager::instance->currentStep;
    finish(0);
    // Finishes after the race has ended, and crosses once more, to show that the step advances a
    // single time and that places already given stay.
    finish(6);
    cross(6);
    run(4);
    for (const auto& [index, place] : {std::pair{5, 0}, {1, 1}, {0, 2}, {6, 3}}) {
        EXPECT_EQ(race().posList[index].RacePos, place) << "a finisher's place changed";
    }
    EXPECT_EQ(SceneStepsManager::instance->currentStep, step + 1);
    // One line for each finish, by 5 and by 1, that left a player still racing.
    EXPECT_EQ(logged("howManyPlayer ->2 | bIsRaceComplete -> False"), 2);
}

TEST_F(LapsTest, PositionsFollowLapsThenDistanceAndThePauseHoldsTheClocks) {
    start();
    EXPECT_EQ(hudText("Positions/Player 1/Plate/Value"), "8/8");
    crossTheStart(0);
    // Moves the player far ahead within the same lap, so distance alone takes it from last to
    // first.
    put(0, track().pointAt(700), track().directionAt(700));
    run(0.4F);
    EXPECT_EQ(hudText("Positions/Player 1/Plate/Value"), "1/8");
    // One more lap outranks any distance: racer 3 leads although it was not moved.
    cross(3);
    EXPECT_EQ(race().posList[3].RacePos, 0);
    EXPECT_EQ(race().posList[0].RacePos, 1);

    PauseManager::instance->Bool_IsGamePaused = true;
    // A copy, since a reference would show the later values and the comparison would prove
    // nothing.
    const LapCounterAndPosition::PosInfo before = race().posList[0];
    cross(0);
    EXPECT_EQ(race().posList[0].globalTime, before.globalTime);
    EXPECT_EQ(race().posList[0].howLapDone, before.howLapDone);
}

TEST_F(LapsTest, ABackwardCrossingWarnsThenExplodesAndCountsNoLap) {
    start();
    crossTheStart(0);
    // Past the line but facing back towards it, so the racer crosses it the wrong way.
    put(0, track().pointAt(150), -track().directionAt(0));
    frames(3);
    const SceneObject& sign = at("Race/Hud/Players/Player 1/WrongWay");
    EXPECT_TRUE(sign.isActive());

    const VehicleInfo& player = *racer(0).get<VehicleInfo>();
    ASSERT_TRUE(runUntil([&] { return player.b_IsRespawn; }, 3));
    // The explosion happens at the line, and the racer comes back about 50 beyond it, on the side
    // it had already reached.
    EXPECT_LT(glm::distance(racer(0).get<VehicleDamage>()->ImpactPosition, track().pointAt(0)), 10);
    EXPECT_FALSE(sign.isActive());
    ASSERT_TRUE(runUntil([&] { return player.isFlying(); }, 3));
    EXPECT_LT(glm::distance(racer(0).position(), track().pointAt(50)), 5);
    run(2);
    // Still the first lap after two more seconds: neither the backward crossing nor the return was
    // counted.
    EXPECT_EQ(race().posList[0].howLapDone, 2);
}

TEST_F(LapsTest, ACrashJustBeforeTheLineComesBackBeforeIt) {
    start();
    // The grid counts as the buffer zone; this makes the racer fly into it instead.
    race().lapCounterBadgeList[0]->VehicleRespawnPart2();
    // Index -1 counts back from the start, which puts the racer one checkpoint before the line.
    put(0, track().pointAt(track().distanceOf(-1)), track().directionAt(0));
    ASSERT_TRUE(runUntil([] { return glm::distance(racer(0).position(), track().pointAt(0)) < 40; }, 6));
    racer(0).get<VehicleDamage>()->explodeAt(racer(0).position());

    ASSERT_TRUE(runUntil([] { return racer(0).get<VehicleInfo>()->isFlying(); }, 3));
    // The racer returns without having crossed, so the start is still to come and must then count
    // as usual.
    EXPECT_EQ(race().posList[0].howLapDone, 1);
    EXPECT_TRUE(runUntil([] { return race().posList[0].howLapDone == 2; }, 7));
}

TEST_F(LapsTest, OnlyAPlayersNewLapSounds) {
    start();
    const auto sounds = [](int index, int howLapDone) {
        const auto busy = [](const Ref<AudioSource>& source) { return source->isPlaying(); };
        const auto& pool = SoundFxManager::instance->listAudioSourceCards;
        // Sources may still be playing from an earlier call, so a sound is recognised by a rise in
        // the number of busy ones.
        const auto before = std::ranges::count_if(pool, busy);
        race().posList[index].howLapDone = howLapDone;
        race().lapCounterBadgeList[index]->DoSomethingAfterALap.raise();
        return std::ranges::count_if(pool, busy) > before;
    };
    EXPECT_FALSE(sounds(0, 1)) << "the start";
    EXPECT_TRUE(sounds(0, 2));
    EXPECT_FALSE(sounds(0, 3)) << "the finish";
    // start() without a player count leaves racer 1 to the computer, and its laps stay silent.
    EXPECT_FALSE(sounds(1, 2)) << "a computer pilot";
}

}  // namespace
