/*
 * Starts coroutines on a Probe and checks in which frames their waits end and what stops them. The
 * fixture's routines push frame numbers into `marks`, and the condition in waitForFrame pushes
 * into `tests` as well. A test starts a routine, steps the world with frames() and compares the
 * lists, so one extra or missing step shows as a wrong entry.
 */
#include "engine/scene/Routines.h"
#include "tests/engine/Probe.h"

namespace {

class RoutineTest : public ProbeTest {
protected:
    Probe& owner = *build("[{name: a, Probe: {}}]").get<Probe>();
    /// The frames in which things happened.
    std::vector<int> marks;
    std::vector<int> tests;

    void mark() { marks.push_back(static_cast<int>(frameNumber())); }

    Routine waitForFrame(int frame) {
        co_await until([&] {
            tests.push_back(static_cast<int>(frameNumber()));
            return frameNumber() >= frame;
        });
        mark();
    }

    Routine markEveryFrame() {
        while (true) {
            mark();
            co_await nextFrame();
        }
    }

    Routine waitInEveryWay() {
        co_await seconds(0.5F);
        mark();
        co_await realSeconds(0.5F);
        mark();
        co_await endOfFrame();
        mark();
        co_await waitForFrame(100);
        co_await owner.startRoutine(waitForFrame(110));
        mark();
    }

    Routine stopItself(std::shared_ptr<int> /*local*/) {
        co_await nextFrame();
        owner.stopRoutines();
        mark();
        co_await markEveryFrame();
    }
};

TEST_F(RoutineTest, UntilGivesUpTheFrameEvenWhenItHoldsAtOnceAndIsNeverTestedAgain) {
    owner.hooks["firstRun"] = [this] { owner.startRoutine(waitForFrame(0)); };
    frames(5);
    // The condition already holds in frame 1, yet the routine marks frame 2: the first wait gives
    // up its frame whatever the answer.
    EXPECT_EQ(tests, std::vector{1});
    EXPECT_EQ(marks, std::vector{2});
}

TEST_F(RoutineTest, UntilIsTestedOnceAFrameAndResumesInTheFrameItHolds) {
    owner.hooks["firstRun"] = [this] { owner.startRoutine(waitForFrame(3)); };
    frames(5);
    EXPECT_EQ(tests, (std::vector{1, 2, 3}));
    EXPECT_EQ(marks, std::vector{3});
}

TEST_F(RoutineTest, WaitsEndInTheExpectedFrames) {
    setTimeScale(0.5F);
    owner.startRoutine(waitInEveryWay());
    frames(120);
    // At half speed 0.5 scaled seconds take 60 frames and 0.5 real seconds take 30 more;
    // endOfFrame stays in frame 90. The awaited routine that was started by itself ends in 110,
    // but its waiter goes on one frame later.
    EXPECT_EQ(marks, (std::vector{60, 90, 90, 100, 110, 111}));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsToItsNextWaitAndIsFreed) {
    const auto local = std::make_shared<int>();
    const RoutineHandle routine = owner.startRoutine(stopItself(local));
    frames(3);
    EXPECT_EQ(marks, (std::vector{1, 1}));
    EXPECT_FALSE(routine.isRunning());
    EXPECT_EQ(local.use_count(), 1);
}

TEST_F(RoutineTest, DisablingKeepsRoutinesAndDeactivatingEndsThemForGood) {
    owner.startRoutine(markEveryFrame());
    owner.setEnabled(false);
    frames();
    owner.object().setActive(false);
    owner.object().setActive(true);
    frames(2);
    EXPECT_EQ(marks, (std::vector{0, 1}));
    // Being active again does not revive the routine.
    EXPECT_EQ(service<Routines>().count(), 0);
}

}  // namespace
