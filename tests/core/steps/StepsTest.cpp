/*
 * Tests the three ways in which methods named in data are run: the initialisation list of
 * SceneInitManager, the sequences of SceneStepsManager and the direct calls of CallMethods_Pc. A
 * Stepper component supplies the methods and appends a letter to its notes as each one finishes,
 * so a single string shows which steps ran and in what order. The last test covers the routine
 * wait that ignores paused time.
 */
#include "core/idioms/Idioms.h"
#include "core/pause/PauseManager.h"
#include "core/steps/SceneInitManager.h"
#include "core/steps/SceneStepsManager.h"
#include "tests/support/WorldTest.h"

using namespace QX::Generics;

namespace {

/// Each step notes its letter when its work is done.
class Stepper : public PairStepComponent {
public:
    std::string notes;
    StepList steps;
    FloatMethodList decimals;
    TextReaderList readers;
    TextMethodList texts;

    // Answers true, which tells a list that the step is done and the next one may run.
    bool note(const std::string& letter) {
        notes += letter;
        return true;
    }
    bool refuse() { return !note("!"); }
    bool pairAtOnce(const std::string& letter) { return step(work(letter, 0)); }
    bool pairSlowly(const std::string& letter) { return step(work(letter, 5)); }
    bool counterAtOnce(const std::string& letter) { return loadInProgress.step(*this, work(letter, 0)); }
    float half(float value) const { return value / 2; }
    bool read(const std::string& code) { return note("<" + code + ">"); }
    std::string letters() const { return "xyz"; }
    bool either(bool flag) { return note(flag ? "T" : "F"); }

private:
    // With a frameCount of 0 the loop never suspends, so the letter is noted within the call that
    // starts the routine. With 5 it is noted five frames later.
    Routine work(std::string letter, int frameCount) {
        for (int i = 0; i < frameCount; ++i) co_await nextFrame();
        notes += letter;
    }

    StepCounter loadInProgress;
};

REGISTER(Stepper) {
    FIELDS(steps, decimals, readers, texts);
    METHODS(note, refuse, pairAtOnce, pairSlowly, counterAtOnce, half, read, letters, either);
}

class StepsTest : public WorldTest {
protected:
    // Returns the letters noted within one second, with a dot added if the list reached its end:
    // "abc." is a finished list, "a" one that is stuck after its first step.
    std::string notesOfList(const std::string& list) {
        restart();
        build("- {name: Flow, Stepper: {}, SceneInitManager: {methodsList: [" + list + "]}}");
        run(1);
        return the<Stepper>().notes + (the<SceneInitManager>().b_IsInitDone ? "." : "");
    }

    // The steps go into the second entry of SceneStepsList, after an empty one, which is why the
    // tests start them with NextStep(1, 0).
    SceneStepsManager& sequence(const std::string& steps) {
        build(
            "- {name: Flow, Stepper: {}, SceneStepsManagerAssistant: {}, SceneStepsManager: {SceneStepsList: [{}, "
            "{SceneStepsMultiList: [" +
            steps + "]}]}}");
        return the<SceneStepsManager>();
    }
};

TEST_F(StepsTest, AListRunsEachStepOnceAndInOrder) {
    EXPECT_EQ(notesOfList(""), ".");
    EXPECT_EQ(notesOfList("Stepper.pairSlowly(a), Stepper.pairSlowly(b), Stepper.note(c)"), "abc.");
    EXPECT_EQ(notesOfList("Stepper.counterAtOnce(a), Stepper.counterAtOnce(b)"), "ab.");
    // Test_01 holds the list up: b is not noted and the dot is missing.
    EXPECT_EQ(notesOfList("Stepper.note(a), SceneInitManager.Test_01, Stepper.note(b)"), "a");
}

TEST_F(StepsTest, APairStepThatNeverWaitsSkipsItsComponentsNextStep) {
    // The routine of a is over before the list can see it running, and the pair's state, which the
    // component's steps share, is then out of turn for b. So b is passed over without running, and
    // c runs as usual.
    EXPECT_EQ(notesOfList("Stepper.pairAtOnce(a), Stepper.pairSlowly(b), Stepper.pairSlowly(c)"), "ac.");
}

TEST_F(StepsTest, ACounterStepNeverAnswersTrueOnItsFirstCall) {
    Stepper& stepper = *build("- Stepper: {}").get<Stepper>();
    EXPECT_FALSE(stepper.counterAtOnce("a"));
    EXPECT_EQ(stepper.notes, "a");
    // The second call only reports the end of the first one's work, so no second letter is noted.
    EXPECT_TRUE(stepper.counterAtOnce("a"));
    EXPECT_EQ(stepper.notes, "a");
}

TEST_F(StepsTest, AWrongEntryIsAnErrorAtLoad) {
    EXPECT_NE(buildError("- Stepper: {steps: [Stepper.nothing]}").find("no method 'nothing'"), std::string::npos);
    const std::string error = buildError("- Stepper:\n    steps:\n      - Stepper.refuse\n      - Stepper.half(1)");
    EXPECT_TRUE(error.starts_with("test:4:")) << error;
    EXPECT_NE(error.find("half answers a decimal"), std::string::npos);
    // A list holds no flag to hand over.
    EXPECT_NE(buildError("- Stepper: {steps: [Stepper.either(true)]}").find("either takes none"), std::string::npos);
}

TEST_F(StepsTest, TheInvokerPassesOverLostTargetsAndStopsAtARefusal) {
    build(R"(
- name: Kept
  Stepper:
    steps: [/Lost:Stepper.refuse, Stepper.note(a), Stepper.refuse, Stepper.note(b)]
    decimals: [Stepper.half(1), Stepper.half(4), /Lost:Stepper.half(9)]
    readers: [Stepper.read, /Lost:Stepper.read, Stepper.read]
    texts: [/Lost:Stepper.letters]
- {name: Lost, Stepper: {}})");
    at("Lost").destroy();
    frames();
    Stepper& stepper = the<Stepper>();

    // The lost entry is skipped, a is noted, and the refusal notes "!" and ends the run before b.
    EXPECT_FALSE(CallMethods_Pc::Call_A_Method_Only_Boolean(stepper.steps));
    EXPECT_EQ(stepper.notes, "a!");
    // The answers are 0.5 and 2, and the lost entry gives none. The last answer counts, not the
    // sum of 2.5.
    EXPECT_EQ(CallMethods_Pc::Call_A_Method_Only_Float(stepper.decimals), 2);
    // Entry 0 is the lost one, and a lost target counts as success, not as a refusal.
    EXPECT_TRUE(CallMethods_Pc::Call_One_Bool_Method(stepper.steps, 0));
    EXPECT_EQ(logged("refuse is not a boolean Method"), 1);

    // An entry keeps its place, and so its text, when the one before it is passed over.
    stepper.notes.clear();
    EXPECT_TRUE(CallMethods_Pc::Call_A_Method_LoadInfoPlayer(stepper.readers, {"a", "b", "c"}));
    EXPECT_EQ(stepper.notes, "<a><c>");
    EXPECT_EQ(CallMethods_Pc::Call_One_String_Method(stepper.texts, 0, "none"), "none");
}

TEST_F(StepsTest, ABypassedStepWaitsForItsTurnAndThenPassesOnAtOnce) {
    SceneStepsManager& flow = sequence(R"({methodsList: [Stepper.note(a)]},
        {b_Bypass: true, B_AutoStart: true, methodsList: [Stepper.note(b)]},
        {B_AutoStart: true, methodsList: [Stepper.note(c)]})");
    flow.NextStep(1, 0);
    // The second step has B_AutoStart, yet a full second leaves the flow standing on it, since a
    // bypassed step does not start by itself.
    run(1);
    EXPECT_EQ(flow.currentStep, 1);

    flow.NextStep();
    // One call passes over b and runs c, with no frame in between.
    EXPECT_EQ(the<Stepper>().notes, "ac");
    run(1);
    flow.NextStep();
    EXPECT_FALSE(flow.b_IsSceneStepManagerRunning);
    EXPECT_EQ(the<Stepper>().notes, "ac");
    // The index ends one past the last of the three steps, at 3.
    EXPECT_EQ(flow.currentStep, 3);
}

TEST_F(StepsTest, TheRunningFlagIsClearWhileAnAutoStartedStepRuns) {
    SceneStepsManager& flow = sequence(R"({methodsList: [Stepper.pairSlowly(a)]},
        {B_AutoStart: true, methodsList: [Stepper.pairSlowly(b), SceneStepsManagerAssistant.Step3]},
        {methodsList: [Stepper.note(c), SceneStepsManagerAssistant.Step1]},
        {methodsList: [Stepper.note(d)]})");
    flow.NextStep(1, 0);
    ASSERT_TRUE(runUntil([&] { return !flow.b_IsSceneStepManagerRunning; }));
    EXPECT_EQ(the<Stepper>().notes, "a");
    run(1);
    // Step3 ends this list but c has not run: the flow still waits for the call below. That call
    // then gives both c and d, because Step1 at the end of the third list does lead on.
    EXPECT_EQ(the<Stepper>().notes, "ab");

    flow.NextStep();
    run(1);
    EXPECT_EQ(the<Stepper>().notes, "abcd");
}

TEST_F(StepsTest, AnUnpausedWaitDoesNotCountPausedFrames) {
    PauseManager& pause = *build("- PauseManager: {}").get<PauseManager>();
    const RoutineHandle wait = pause.startRoutine(unpausedSeconds(1));
    run(0.5F);
    pause.bPauseGame_Bool_IsGamePaused();
    run(2);
    pause.UnpauseGame_Bool_IsGamePaused();
    // Counted time is now 0.5 + 0.45 = 0.95 s, just short of the wait's second. The 2 s spent
    // paused would have ended it long before, and the next 0.1 s takes it past 1.
    run(0.45F);
    EXPECT_TRUE(wait.isRunning());
    run(0.1F);
    EXPECT_FALSE(wait.isRunning());
}

}  // namespace
