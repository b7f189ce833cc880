/*
 * Runs tweens on a plain float and then tween animations on scene objects, and checks values
 * partway and at the end. The middle values show whether a tween was kept, replaced or chained,
 * since each of these would leave a different number at that moment.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Widget.h"
#include "kits/tweens/TweenAnimation.h"
#include "kits/tweens/Tweens.h"
#include "tests/support/WorldTest.h"

class TweensTest : public WorldTest {
protected:
    SceneObject& owner = build("- {name: Owner}");
    // Tweens write into this member by reference over many frames, so it has to outlive them.
    float value = 0;
};

TEST_F(TweensTest, AFadeAskedForEveryFrameArrivesOnTime) {
    for (int frame = 0; frame < 62; ++frame) {
        // Asking again for the same goal must leave the running tween alone. If every call started
        // the full second anew, the value would not arrive within the loop.
        tweenValue(owner, value, 0.3F, 1);
        frames();
    }
    EXPECT_EQ(value, 0.3F);
}

TEST_F(TweensTest, ANewGoalOrANewStartReplacesTheRunningTween) {
    // This tween is replaced before it ends, so its onComplete must not be called.
    tweenValue(owner, value, 10, 1, {.onComplete = [] { FAIL(); }});
    run(0.5F);
    tweenValue(owner, value, 1, 1);
    run(0.5F);
    // The first tween has come to 5 when the second takes over, and halfway from 5 to 1 is 3.
    EXPECT_NEAR(value, 3, 0.15F);
    // The goal stays 1, but a value written from outside counts as a new start, so half a second
    // later it is midway from 0 to 1.
    value = 0;
    tweenValue(owner, value, 1, 1);
    run(0.5F);
    EXPECT_NEAR(value, 0.5F, 0.02F);
}

TEST_F(TweensTest, TweensKeepTheirClockChainAndDieWithTheirOwner) {
    float scaled = 0;
    setTimeScale(0);
    tweenValue(owner, scaled, 1, 1);
    tweenValue(owner, value, 1, 0.1F,
               {.realTime = true, .onComplete = [&] { tweenValue(owner, value, 3, 1, {.realTime = true}); }});
    // The clock is stopped for scaled time only. In real time the first tween takes 0.1 s, then
    // its successor goes from 1 to 3 and is halfway, at 2, when the owner is destroyed. The value
    // must stay there.
    run(0.6F);
    EXPECT_EQ(scaled, 0);
    owner.destroy();
    run(1);
    EXPECT_NEAR(value, 2, 0.1F);
}

TEST_F(TweensTest, AnimationsPlayByIdPauseAndDoNotDrift) {
    SceneObject& prop = build(R"(
- name: Prop
  position: [0, 5, 0]
  TweenAnimation:
    motions:
      - {to: [0, 2, 0], relative: true, loops: -1, yoyo: true, ease: linear}
      - {id: "1", property: scale, to: 2, punch: true, seconds: 0.5, playOnEnable: false}
)");
    auto& animation = the<TweenAnimation>();
    for (int i = 0; i < 15; ++i) {
        // Restarting the punch while the prop is still enlarged must not make the larger scale its
        // new resting scale. The exact scale of 1 further down proves that.
        animation.restartById("1");
        run(0.1F);
        EXPECT_GT(prop.localScale().x, 1.5F);
    }
    animation.pause();
    run(0.3F);
    // The heights fit legs of one second between 5 and 7: after 1.5 s the prop is on its way down
    // at 6, the pause adds nothing, and 0.5 s more brings it to 5.
    EXPECT_NEAR(prop.position().y, 6, 0.1F);
    animation.play();
    run(0.5F);
    EXPECT_NEAR(prop.position().y, 5, 0.1F);
    EXPECT_EQ(prop.localScale(), Vec3(1));
    stopAllTweens();
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(TweensTest, ARectangleWaitsAtItsStartAndComesInEachTimeItIsShown) {
    SceneObject& panel = build(R"(
- name: Panel
  Widget: {offset: [10, 20]}
  Image: {}
  TweenAnimation:
    motions:
      - {from: [-100, 0], relative: true, delay: 0.2, seconds: 0.3, ease: outBack}
      - {property: color, to: "#ff0000", seconds: 0.3}
)");
    for (int showing = 0; showing < 2; ++showing) {
        // Still within the delay of 0.2 s, yet the panel must already stand at its start, 10 - 100
        // = -90, and not flash at its final place.
        run(0.1F);
        EXPECT_EQ(the<Widget>().offset, Vec2(-90, 20));
        run(0.5F);
        EXPECT_EQ(the<Widget>().offset, Vec2(10, 20));
        EXPECT_EQ(the<Image>().color, (Color{1, 0, 0, 1}));
        // Hiding and showing starts the motions again. The second pass expects the same numbers,
        // so the relative offset must not add up.
        panel.setActive(false);
        panel.setActive(true);
    }
}
