/*
 * Checks that in a two-player arcade race the players' power-up systems are ready at once, while
 * those of the pilots each wait out a delay that stands still in a pause.
 */
#include "core/pause/PauseManager.h"
#include "race/powerups/PowerUpsSystem.h"
#include "tests/race/RaceFixture.h"

namespace {

using StartDelayTest = RaceFixture;

TEST_F(StartDelayTest, ThePlayersFireAtOnceAndPilotsFromTheThirdOnAfterAWhileOutsideThePause) {
    start(GameMode::kArcade, 2);
    const auto system = [](int index) -> PowerUpsSystem& { return *racer(index).get<PowerUpsSystem>(); };
    const int field = countOf(race().posList);
    const auto waiting = [&] {
        int count = 0;
        for (int index = 0; index < field; ++index) count += system(index).b_IsDelayComplete ? 0 : 1;
        return count;
    };
    std::set<float> delays;
    for (int index = 2; index < field; ++index) delays.insert(system(index).delayBeforeActivation);
    // The sorted order that includes needs comes with std::set.
    EXPECT_TRUE(std::ranges::includes(std::set{5.F, 10.F, 15.F, 20.F}, delays));
    EXPECT_GT(delays.size(), 1U);
    EXPECT_TRUE(system(0).b_IsDelayComplete && system(1).b_IsDelayComplete);

    const int before = waiting();
    EXPECT_GT(before, 0);
    PauseManager::instance->Bool_IsGamePaused = true;
    // Longer than the longest delay of 20 s, so a delay that ran on in the pause would lower the
    // count.
    run(25);
    EXPECT_EQ(waiting(), before);
    PauseManager::instance->Bool_IsGamePaused = false;
    run(20.5F);
    EXPECT_EQ(waiting(), 0);
}

}  // namespace
