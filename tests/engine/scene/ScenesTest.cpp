/*
 * Loads scenes in place of, behind and beside one another, and checks what survives and in which
 * order the rest is torn down. The constructor loads One and makes its keeper persistent, and each
 * test then brings in Two by another route and looks at the objects, the probes' diary or the
 * active scene.
 */
#include "engine/scene/Routines.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/Probe.h"

namespace {

class ScenesTest : public ProbeTest {
protected:
    ScenesTest() {
        useAssets({{"settings/scenes.yaml", "names: [One, Two]"},
                   {"scenes/One.yaml", R"(
- {name: keeper, Probe: {}}
- {name: gate, Probe: {}, BoxCollider: {isTrigger: true}}
- {name: ball, Probe: {}, RigidBody: {}, SphereCollider: {}})"},
                   {"scenes/Two.yaml", "[{name: two, Probe: {other: /keeper}}]"}});
        scenes().load(0);
        // Two's probe refers to /keeper, which must therefore outlive One.
        at("keeper").makePersistent();
    }
};

Routine pingForEver(Ref<Probe> probe) {
    while (true) {
        co_await nextFrame();
        probe->Ping();
    }
}

TEST_F(ScenesTest, TheOldSceneGoesFirstWithItsRoutinesCallsAndContacts) {
    Probe& gate = probe("gate");
    gate.startRoutine(pingForEver(gate));
    // Due within the run(1) after the switch, so a call that outlived its probe would show in the
    // diary.
    gate.callAfter(0.1F, "Ping");
    gate.hooks["triggerEnter"] = [] { scenes().load("Two"); };
    ASSERT_TRUE(runUntil([] { return scenes().activeIndex() == 1; }));
    EXPECT_TRUE(
        Probe::takeDiary().ends_with("gate.disable gate.destroy ball.disable ball.destroy two.create two.enable"));

    run(1);
    EXPECT_EQ(Probe::takeDiary("gate"), "");
    // pingForEver has no end of its own; only the removal of gate can bring the count to zero.
    EXPECT_EQ(service<Routines>().count(), 0);
    EXPECT_EQ(probe("two").other.get(), &probe("keeper"));
}

TEST_F(ScenesTest, ABackgroundLoadHoldsUntilActivationIsAllowed) {
    const auto load = scenes().loadInBackground(1);
    load->allowActivation = false;
    run(1);
    // Progress stops at 0.9 while activation is held back, and One stays active.
    EXPECT_FLOAT_EQ(load->progress(), 0.9F);
    EXPECT_EQ(scenes().activeName(), "One");
    load->allowActivation = true;
    frames();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(scenes().activeName(), "Two");
}

TEST_F(ScenesTest, AnAdditiveSceneComesAndGoesAlone) {
    scenes().load("Two", LoadMode::Additive);
    frames();
    EXPECT_TRUE(findObject("gate") && findObject("two"));
    scenes().unload("Two");
    frames();
    EXPECT_TRUE(findObject("gate"));
    EXPECT_FALSE(findObject("two"));
}

}  // namespace
