/*
 * Runs particle systems and trails frame by frame and counts what they would draw, without making
 * a picture. Drawing is part of the behaviour under test, since particles come into being when a
 * system is drawn and not while it merely runs. The helpers draw into one shared list, so whatever
 * was read from an earlier draw has to be copied out before the next.
 */
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "kits/trail/BoostTrail.h"
#include "tests/support/WorldTest.h"

namespace {

class EffectsTest : public WorldTest {
protected:
    /// What a camera far back along -z is handed by the first `T`.
    template <class T>
    const DrawList& drawn() {
        // Starting the list anew drops the previous draw, so counts do not add up from call to
        // call. The returned reference shows the latest draw only.
        list_.begin({.position = {0, 0, -500}, .pixelScale = 1e5F});
        the<T>().draw(list_);
        return list_;
    }

    int particles() { return countOf(drawn<ParticleSystem>().instances()); }

    // One move per frame, so the effects see steady motion in small steps; a single large step
    // serves as a jump.
    static void fly(SceneObject& object, int frameCount, float metresPerFrame = 2) {
        for (int i = 0; i < frameCount; ++i) {
            object.translate(kRight * metresPerFrame);
            frames();
        }
    }

private:
    DrawList list_;
};

}  // namespace

TEST_F(EffectsTest, BurstPlaysOutUnseenAndAgainWhenShown) {
    SceneObject& object = build("[{ParticleSystem: {loop: false, burst: 12, lifetime: 1}}]");
    run(0.5F);
    EXPECT_TRUE(the<ParticleSystem>().isPlaying());
    // Has to be asked before the first particles() call, because that call draws.
    EXPECT_EQ(the<ParticleSystem>().particleCount(), 0) << "a headless run makes no particles";
    // 1.1 seconds in all, past the lifetime of 1, so the burst is over though nobody saw it.
    run(0.6F);
    EXPECT_FALSE(the<ParticleSystem>().isPlaying());
    EXPECT_EQ(particles(), 0);

    object.setActive(false);
    object.setActive(true);
    EXPECT_EQ(particles(), 12);
}

TEST_F(EffectsTest, PauseHoldsParticlesAndStopLetsThemDie) {
    build("[{ParticleSystem: {rate: 20, lifetime: 1, speed: 10}}]");
    auto& system = the<ParticleSystem>();
    run(30);
    // 20 a second, each living 1 second, keeps about 20 alive.
    EXPECT_NEAR(particles(), 20, 1);
    const Vec3 held = drawn<ParticleSystem>().instances().back().position;

    system.pause();
    run(5);
    EXPECT_TRUE(system.isPaused());
    system.play();
    // No frame runs between play() and this draw, so any movement would have come from the 5
    // paused seconds.
    EXPECT_LT(glm::distance(drawn<ParticleSystem>().instances().back().position, held), 0.01F);

    system.stop();
    run(0.5F);
    // Half a lifetime after the stop, about half of the 20 are left; after 0.6 seconds more the
    // last has died.
    EXPECT_NEAR(particles(), 10, 1);
    run(0.6F);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(EffectsTest, EmitsByDistanceButNotAcrossAJump) {
    SceneObject& object = build("[{ParticleSystem: {rateOverDistance: 0.5, lifetime: 10}}]");
    fly(object, 20);
    EXPECT_NEAR(particles(), 20, 1);
    fly(object, 1, 900);
    // 20 frames of 2 metres at 0.5 per metre gave 20 particles. Counted as flight, the jump of 900
    // metres would add 450.
    EXPECT_NEAR(particles(), 20, 1);
}

TEST_F(EffectsTest, TrailKeepsItsLastSecondAndBreaksAtAJump) {
    SceneObject& object = build("[{TrailRenderer: {time: 1}}]");
    const auto length = [this] {
        // Starts as a point at the object, so an undrawn trail has length 0 and a piece left far
        // behind would stretch the box.
        Bounds bounds = Bounds::around(the<TrailRenderer>().object().position(), {});
        for (const auto& corner : drawn<TrailRenderer>().sprites().corners()) bounds.include(corner.position);
        return bounds.size().x;
    };
    fly(object, 200);
    // 400 metres were flown, but one second is 60 frames of 2 metres.
    EXPECT_NEAR(length(), 120, 10);
    fly(object, 1, 900);
    for (int i = 0; i < 10; ++i) {
        fly(object, 1);
        EXPECT_LT(length(), 25);
    }
}

TEST_F(EffectsTest, BoostTrailEmitsOnlyWhileEnabled) {
    SceneObject& object = build("[{use: effects/boost_trail}]");
    const auto shows = [&] {
        fly(object, 60);
        // Taken as a plain bool first, since particles() draws into the same list again.
        const bool hasRibbon = !drawn<TrailRenderer>().sprites().corners().empty();
        EXPECT_EQ(hasRibbon, particles() > 0);
        return hasRibbon;
    };
    EXPECT_FALSE(shows());
    the<BoostTrail>().setEnabled(true);
    EXPECT_TRUE(shows());
    object.setActive(false);
    object.setActive(true);
    EXPECT_TRUE(shows());
    the<BoostTrail>().setEnabled(false);
    EXPECT_FALSE(shows());
}
