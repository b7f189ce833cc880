/*
 * Pins down when objects and components are called, from creation through frames to destruction.
 * Most tests let Probes write their calls into the diary and compare it as one string, so the
 * order counts as well as the calls. takeDiary empties the diary, and each comparison therefore
 * covers what happened since the last one. The rest look at events, game time and parenting.
 */
#include "tests/engine/Probe.h"
#include "tests/support/Near.h"

using LifecycleTest = ProbeTest;

TEST_F(LifecycleTest, CallsComeInTheirFixedOrder) {
    build("[{name: a, Probe: {}, children: [{name: b, Probe: {}}]}, {name: off, Probe: {enabled: false}}]");
    // Creation is finished for all before the first is enabled. A disabled component is created
    // too, but gets no further calls.
    EXPECT_EQ(Probe::takeDiary(), "a.create b.create off.create a.enable b.enable");
    world().runFrame(0.04F);
    // 0.04 seconds hold two steps, and both run before the frame's single update.
    EXPECT_EQ(Probe::takeDiary(), "a.firstRun b.firstRun a.step b.step a.step b.step a.update b.update a.late b.late");
    at("a/b").setActive(false);
    at("a/b").setActive(true);
    at("a").destroy();
    frames();
    // Switching off and on is told at once. On destruction the parent is finished completely
    // before its child begins.
    EXPECT_EQ(Probe::takeDiary(), "b.disable b.enable a.disable a.destroy b.disable b.destroy");
}

TEST_F(LifecycleTest, AnObjectIsCreatedWhenFirstActiveAndRunsFirstBeforeItsNextCall) {
    build("[{name: a, Probe: {}}, {name: b, active: false, Probe: {}}]");
    probe("a").hooks["update"] = [] { at("b").setActive(true); };
    world().runFrame(0.01F);
    // b was inactive and so not even created. Woken during a's update, it misses this frame's
    // update but gets its first run before `late`.
    EXPECT_EQ(Probe::takeDiary("b."), "b.create b.enable b.firstRun b.late");
}

TEST_F(LifecycleTest, AnObjectDestroyedFromItsOwnCallbackGetsNoMoreCallsAndItsHandlesEmpty) {
    const Ref<SceneObject> object = build("[{name: a, Probe: {}}]");
    object->get<Probe>()->hooks["update"] = [object] {
        object->destroy();
        // The handle still holds inside the callback, since the object lives on until the call has
        // returned.
        EXPECT_TRUE(object);
    };
    world().runFrame(0.01F);
    EXPECT_EQ(Probe::takeDiary(), "a.create a.enable a.firstRun a.update a.disable a.destroy");
    build("[{name: successor, Probe: {}}]");
    // A newer object must not bring the old handle back to life.
    EXPECT_FALSE(object);
    EXPECT_DEATH(object->setActive(false), "empty reference was used as engine::SceneObject");
}

TEST_F(LifecycleTest, SubscribersMayDieAndJoinDuringTheEvent) {
    auto event = std::make_unique<Event<int>>();
    Tracked first;
    auto second = std::make_unique<Tracked>();
    std::string heard;
    event->subscribe(first, [&](int value) {
        heard += std::to_string(value);
        // The second subscriber dies before its turn in this raise, so "dead" is never heard.
        second.reset();
        event->subscribe(first, [&](int) { heard += "late"; });
        // The event destroys itself in the middle of its second raise, which must then end without
        // touching the remaining subscribers.
        if (value == 2) event.reset();
    });
    event->subscribe(*second, [&](int) { heard += "dead"; });
    event->raise(1);
    // The first handler and the one it added; the dead subscriber no longer counts.
    EXPECT_EQ(event->subscriberCount(), 2);
    event->raise(2);
    // The handler added during raise(1) does not hear it, and raise(2) ends before its turn.
    EXPECT_EQ(heard, "12");
}

TEST_F(LifecycleTest, DelayedCallsFollowGameTimeAndOutliveDeactivation) {
    Probe& a = *build("[{name: a, Probe: {}}]").get<Probe>();
    a.callRepeating(0.5F, 0.25F, "Ping");
    a.object().setActive(false);
    setTimeScale(0.5F);
    run(1.9F);
    // At half speed 1.9 seconds are 0.95 of game time: calls at 0.5 and 0.75, with the next due at
    // 1.0.
    EXPECT_EQ(Probe::takeDiary("Ping"), "a.Ping a.Ping");
    a.cancelCalls("Ping");
    run(2);
    EXPECT_EQ(Probe::takeDiary("Ping"), "");
}

TEST_F(LifecycleTest, ALongFrameIsCappedButTheCalendarKeepsUp) {
    const std::int64_t before = calendarTime();
    world().runFrame(60);
    // The game moves on by a tenth of a second at most, while the calendar takes the full minute.
    EXPECT_FLOAT_EQ(deltaTime(), 0.1F);
    EXPECT_EQ(calendarTime() - before, 60);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
    build("[{name: a, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}, {name: b, position: [10, 0, 4]}]");
    SceneObject& b = at("b");
    b.setParent(at("a"));
    // Seen from a, which faces +x, the 4 metres along +z lie to the left, and a's scale of 2
    // halves them to -2.
    EXPECT_TRUE(isNear(b.localPosition(), {-2, 0, 0}));
    EXPECT_TRUE(isNear(b.scale(), Vec3(1)));
    at("a").rotate({0, 90, 0});
    // a now faces -z, so its left is +x: 2 times the scale of 2 puts b at 14.
    EXPECT_TRUE(isNear(b.position(), {14, 0, 0}));
    EXPECT_TRUE(isNear(b.forward(), kRight));
}
