/*
 * Checks how the end of a race leads to its result page, with a real page machine and small
 * stand-alone pages. The steps are called as the race would call them: again and again until they
 * return true, or just once with the delay left to run by itself. The page that settle() reports
 * and the pause switch show the outcome.
 */
#include "core/pause/PauseManager.h"
#include "core/race/StepsAssistantModes.h"
#include "tests/menus/PagesTest.h"

namespace {

/// A race's pages: the flight's, the quit page that the machine needs, and the results of the time trial (9), the
/// arcade (14) and the championship (15).
class RaceCompleteTest : public PagesTest {
protected:
    void SetUp() override {
        boot();
        // A page's number is its position in the numbers list, with ~ for numbers left empty. Quit
        // is therefore 8, TimeTrial 9, Arcade 14 and Championship 15.
        build(R"(
- name: Race
  StepsAssistantModes: {}
  children:
    - use: core/scene_flow
      PauseManager: {isPauseModeEnable: true}
    - use: pages/machine
      with:
        pages:
          - {use: pages/page, name: Flight, with: {shown: true}}
          - {use: pages/page, name: $item, each: [Quit, TimeTrial, Arcade, Championship]}
        numbers: [Flight/Page, ~, ~, ~, ~, ~, ~, ~, Quit/Page, TimeTrial/Page, ~, ~, ~, ~, Arcade/Page, Championship/Page]
)");
        frames(2);
    }

    static StepsAssistantModes& steps() { return the<StepsAssistantModes>(); }
};

TEST_F(RaceCompleteTest, EachModeOpensItsResultPageAndForbidsPausing) {
    using Step = bool (StepsAssistantModes::*)(float);
    for (const auto& [complete, page] :
         {std::pair<Step, std::string>{&StepsAssistantModes::BStep7RaceCompleteTimeTrial, "TimeTrial"},
          {&StepsAssistantModes::BStep7RaceCompleteChampionship, "Championship"},
          {&StepsAssistantModes::BStep7RaceCompleteArcade, "Arcade"}}) {
        // Switched on again in each round, because the round before left it off and the last check
        // would then prove nothing.
        PauseManager::instance->isPauseModeEnable = true;
        // The step is called each time with the same delay of 0.5 s and must report its end within
        // 2 s.
        ASSERT_TRUE(runUntil([&] { return (steps().*complete)(0.5F); }, 2)) << page;
        EXPECT_EQ(settle(), page);
        EXPECT_FALSE(PauseManager::instance->isPauseModeEnable);
    }
    // The loop ended on Arcade, so arriving at TimeTrial is a real change of page.
    steps().BStep7RaceComplete();
    EXPECT_EQ(settle(), "TimeTrial");
}

TEST_F(RaceCompleteTest, TheDelayCountsGameTime) {
    // One call starts the delay. Game time then adds up to 1 + 0 + 0.9 = 1.9 s, as the 3 s at time
    // scale 0 do not count, and the final 0.2 s passes the 2 s mark.
    EXPECT_FALSE(steps().BStep7RaceCompleteArcade(2));
    run(1);
    setTimeScale(0);
    run(3);
    setTimeScale(1);
    run(0.9F);
    EXPECT_EQ(settle(), "Flight");
    run(0.2F);
    EXPECT_EQ(settle(), "Arcade");
}

}  // namespace
