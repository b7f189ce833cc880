/*
 * Tests animation clips and timelines by building a small scene from data, running it for a set
 * time and reading poses, active flags and event counts. The times are chosen just before or after
 * a key or an event.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "tests/support/WorldTest.h"

using AnimationTest = WorldTest;

TEST_F(AnimationTest, AnEventHoldsTheAnimatorAtItsOwnPose) {
    build(R"(
- name: Cover
  CanvasGroup: {}
  Animator:
    clips:
      Transition:
        tracks: [{property: alpha, keys: [[0, 0], [0.26, 1], [0.5, 0]]}]
        events:
          - {time: 0.26, calls: [Animator.setSpeed(0)]}
          - {time: 0.5, calls: [.:setActive(false)]}
)");
    the<Animator>().play("Base Layer.Transition");
    EXPECT_EQ(the<CanvasGroup>().alpha, 0);
    // The event at 0.26 s sets the speed to 0, and alpha must then be exactly 1, the key at that
    // time, although frames do not end there. Once the speed is 1 again, 0.3 s covers the
    // remaining 0.24 s.
    run(2);
    EXPECT_EQ(the<CanvasGroup>().alpha, 1);
    the<Animator>().speed = 1;
    run(0.3F);
    EXPECT_EQ(the<CanvasGroup>().alpha, 0);
    EXPECT_FALSE(at("Cover").isActive());
}

TEST_F(AnimationTest, ALoopRaisesItsEventsOnceEachTimeRoundHoweverLongTheFrame) {
    SceneObject& lamp = build(R"(
- name: Lamp
  Animator: {playOnEnable: Blink, clips: {Blink: {loop: true, length: 0.03, events: [{time: 0.01}]}}}
)");
    int blinks = 0;
    the<Animator>().clips["Blink"].events[0].calls.subscribe(lamp, [&] { ++blinks; });
    // Each frame of 0.09 s spans three rounds of the 0.03 s loop, so ten frames raise the event 30
    // times.
    for (int i = 0; i < 10; ++i) world().runFrame(0.09F);
    EXPECT_EQ(blinks, 30);
}

TEST_F(AnimationTest, ATimelineSwitchesShotsFliesItsPathAndEndsOnce) {
    SceneObject& intro = build(R"(
- name: Intro
  Timeline:
    activations: [{target: Wide, to: 1}, {target: Close, from: 1, to: 2}, {target: Wide, from: 2.5}]
    tracks:
      - {target: Plane, keys: [[0, [0, 0, 0]], [1, [50, 0, 0]], [2, [50, 0, 50]]], smooth: true, nose: [0, 0, -1]}
  children: [{name: Wide}, {name: Close}, {name: Plane}]
)");
    int ends = 0;
    the<Timeline>().ended.subscribe(intro, [&] { ++ends; });
    EXPECT_FALSE(at("Intro/Close").isActive());
    run(1.02F);
    EXPECT_TRUE(at("Intro/Close").isActive() && !at("Intro/Wide").isActive());
    EXPECT_LT(glm::distance(at("Intro/Plane").position(), Vec3(50, 0, 0)), 2);
    // The nose is the plane's -Z axis, hence the minus. On the smoothed path it points halfway
    // between the two legs, +X and +Z, as it rounds the corner.
    EXPECT_LT(angleBetween(-at("Intro/Plane").forward(), Vec3(1, 0, 1)), 10);
    run(1.3F);
    // At 2.32 s the keys are over, but the last shot only starts at 2.5 s, so the timeline has not
    // ended.
    EXPECT_EQ(ends, 0);
    run(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(at("Intro/Wide").isActive());

    intro.setActive(false);
    intro.setActive(true);
    // Switching the object on again starts the timeline anew and sets the first pose at once,
    // before any frame.
    EXPECT_EQ(at("Intro/Plane").position(), Vec3(0));
}

TEST_F(AnimationTest, WrongTracksAreErrorsAtLoad) {
    for (const char* track : {"{keys: []}", "{keys: [[1, 0], [0, 1]]}", "{property: fill, keys: [[0, 0]]}"}) {
        EXPECT_NE(buildError(fmt::format("- {{name: Intro, Timeline: {{tracks: [{}]}}}}", track)), "") << track;
    }
}
