/*
 * Builds small scenes, runs them for a given time and checks where the bodies end up, what casts
 * find and which contacts were reported. `Probe` components write the callbacks they receive to a
 * shared diary, which `takeDiary` reads for one kind of event, and their hooks run test code
 * inside a step or frame. Many expected positions follow from the two shapes below, a slope with
 * height z / 2 and a flat wall.
 */
#include "engine/physics/Casts.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/Probe.h"
#include "tests/support/Near.h"

namespace {

/// Rises by one for every two along z, through the origin.
class Slope : public Collider {
public:
    ColliderShape shape() const override {
        const HeightField field{3, 3, 100, {-50, -50, -50, 0, 0, 0, 50, 50, 50}};
        return {.kind = ColliderShape::Kind::Heights, .heights = std::make_shared<HeightField>(field)};
    }
};

class Wall : public Collider {
public:
    ColliderShape shape() const override {
        const TriangleMesh mesh{{{-9, -9, 0}, {9, -9, 0}, {0, 9, 0}}, {0, 1, 2}};
        return {.kind = ColliderShape::Kind::Mesh, .mesh = std::make_shared<TriangleMesh>(mesh)};
    }
};

class PhysicsTest : public ProbeTest {
protected:
    /// The slope through the origin, a wall across z = 30 at a height of 500, and `bodies`.
    void buildLandAndWall(const std::string& bodies) {
        SceneObject::create("land").add<Slope>();
        SceneObject& wall = SceneObject::create("wall");
        wall.setPosition({0, 500, 30});
        wall.add<Wall>();
        build(bodies);
    }
};

TEST_F(PhysicsTest, AFastBodyMissesNoThinTriggerAndBothSidesHear) {
    for (const std::string hull : {"SphereCollider", "BoxCollider", "CapsuleCollider"}) {
        restart();
        // The collider sits on a child, and both objects hear the trigger, the body even though
        // its Probe is disabled.
        build(fmt::format(R"(
- name: body
  position: [2000, 0, 0]
  RigidBody: {{velocity: [0, 0, 250]}}
  Probe: {{enabled: false}}
  children: [{{name: hull, {}: {{}}, Probe: {{}}}}])",
                          hull));
        int heard = 0;
        // The body covers a gate's thickness in 0.05 / 250 = 0.0002 seconds, so comparing
        // positions only at the ends of steps could miss it. The gates are turned by 0 to 30
        // degrees.
        for (int gate = 1; gate <= 50; ++gate) {
            SceneObject& made =
                build("[{name: gate, BoxCollider: {size: [40, 40, 0.05], isTrigger: true}, Probe: {}}]");
            made.setPose({2000, 0, gate * 17.3F}, fromEuler({0, gate % 7 * 5, 0}));
            made.get<Probe>()->hooks["triggerEnter"] = [&heard] { ++heard; };
        }
        // 28 lies between the first gate at 17.3 and the second at 34.6, so the diary holds a
        // single gate. The last stands at 865, reached after about 3.5 seconds.
        ASSERT_TRUE(runUntil([] { return at("body").position().z > 28; }));
        EXPECT_EQ(
            Probe::takeDiary("trigger"),
            "hull.triggerEnter body.triggerEnter gate.triggerEnter hull.triggerExit body.triggerExit gate.triggerExit");
        run(4);
        EXPECT_EQ(heard, 50) << hull;
    }
}

TEST_F(PhysicsTest, ABodyThatIsPutSomewhereTouchesNothingOnTheWay) {
    build(R"(
- {name: body, RigidBody: {isKinematic: true}, SphereCollider: {}}
- {name: gate, position: [0, 0, 50], BoxCollider: {isTrigger: true}, Probe: {}})");
    run(0.1F);
    // `setPosition` jumps past the gate at 50 without a contact, while `movePosition` below
    // travels the way back and passes through it.
    at("body").setPosition({0, 0, 100});
    run(0.1F);
    EXPECT_EQ(Probe::takeDiary("trigger"), "");
    the<RigidBody>().movePosition({0, 0, 0});
    run(0.1F);
    EXPECT_EQ(Probe::takeDiary("trigger"), "gate.triggerEnter gate.triggerExit");
}

TEST_F(PhysicsTest, LandAndWallsStopAFastBody) {
    buildLandAndWall(R"(
- {name: low, position: [0, 0, -80], RigidBody: {velocity: [0, 0, 250]}, SphereCollider: {radius: 1}, Probe: {}}
- {name: high, position: [0, 500, 0], RigidBody: {velocity: [0, 0, 250]}, BoxCollider: {size: 2}, Probe: {}})");
    run(0.6F);
    EXPECT_EQ(Probe::takeDiary("collision"), "high.collisionEnter low.collisionEnter");
    // The box has a half size of 1, so its centre rests at 30 - 1 = 29. The sphere is turned up
    // the slope instead, with its centre sqrt(1 + 0.5 * 0.5) = 1.118 above the land, measured
    // straight up.
    EXPECT_NEAR(at("high").position().z, 29, 0.1);
    EXPECT_GT(at("low").position().z, 40);
    EXPECT_NEAR(at("low").position().y, at("low").position().z / 2 + 1.118, 0.1);
}

TEST_F(PhysicsTest, BodiesThatHaveFlownThroughEmptyAirStillMeetTheLandAndTheWall) {
    buildLandAndWall(R"(
- {name: diving, position: [0, 80, -100], RigidBody: {velocity: [0, -40, 60]}, SphereCollider: {radius: 1}, Probe: {}}
- {name: level, position: [0, 500, -400], RigidBody: {velocity: [0, 0, 250]}, BoxCollider: {size: 2}, Probe: {}})");
    run(2.2F);
    // The level body needs 429 / 250 = 1.7 seconds to the wall and the diving one about 1.84 to
    // the land, which gives the order of the diary.
    EXPECT_EQ(Probe::takeDiary("collision"), "level.collisionEnter diving.collisionEnter");
    EXPECT_NEAR(at("level").position().z, 29, 0.1);
    EXPECT_NEAR(at("diving").position().y, at("diving").position().z / 2 + 1.118, 0.1);
}

TEST_F(PhysicsTest, LayersThatAreApartPassThroughEachOther) {
    useAssets({{"settings/layers.yaml", "{names: [Default, Ghost], apart: [[Ghost, Default]]}"}});
    build(R"(
- {name: ghost, layer: Ghost, RigidBody: {velocity: [0, 0, 10]}, SphereCollider: {}}
- {position: [0, 0, 5], BoxCollider: {}})");
    run(1);
    EXPECT_GT(at("ghost").position().z, 9);
}

TEST_F(PhysicsTest, AForceAcceleratesAndFlightIsSmoothAtAnyFrameRate) {
    build("[{name: body, RigidBody: {mass: 2}, Probe: {}}]");
    probe("body").hooks["step"] = [] { the<RigidBody>().addForce({0, 0, 200}); };
    run(1);
    EXPECT_TRUE(isNear(the<RigidBody>().velocity, {0, 0, 100}));
    probe("body").hooks.clear();
    run(0.1F);
    // The hook is gone, so the speed is constant and each frame must show a move of speed times
    // its length, even where frames and physics steps do not line up.
    for (const float rate : {30.F, 60.F, 144.F, 144.F, 144.F, 144.F}) {
        const float before = at("body").position().z;
        world().runFrame(1 / rate);
        EXPECT_NEAR(at("body").position().z - before, 100 / rate, 1e-3);
    }
}

TEST_F(PhysicsTest, CastsHitTriggersSkipWhatTheyStartInAndHonourMasks) {
    SceneObject::create("land").add<Slope>();
    build(R"(
- {position: [0, 100, 0], SphereCollider: {radius: 3}}
- {position: [0, 100, 0], CapsuleCollider: {radius: 3}}
- {name: gate, position: [0, 100, 20], rotation: [0, 90, 0], BoxCollider: {size: [2, 9, 9], isTrigger: true}}
- name: body
  position: [0, 100, 40]
  RigidBody: {}
  children: [{name: hull, layer: Aircraft, scale: 2, SphereCollider: {radius: 1}}])");
    const Vec3 eye{0, 100, 0};
    // The eye is inside the sphere and the capsule, which are skipped. Turned by 90 degrees, the
    // gate is 2 deep along z, so its face is at 20 - 1 = 19.
    EXPECT_NEAR(castRay(eye, kForward, 99)->distance, 19, 1e-3);
    EXPECT_TRUE(isNear(castRay(eye, kForward, 99)->normal, -kForward));
    EXPECT_FALSE(castRay(eye, kForward, 18));

    const auto hit = castRay(eye, kForward, 99, LayerMask::of(layerNamed("Aircraft")));
    EXPECT_EQ(hit->collider->object().name + " of " + hit->object->name, "hull of body");
    // The scale of 2 doubles the radius of 1: 40 - 2 = 38.
    EXPECT_NEAR(hit->distance, 38, 1e-3);
    // A change of layer counts at once, though nothing moved.
    at("body/hull").layer = layerNamed("Default");
    EXPECT_FALSE(castRay(eye, kForward, 99, LayerMask::of(layerNamed("Aircraft"))));
    EXPECT_NEAR(castLine({0, 100, 30}, {0, 100, 50}, LayerMask::of(layerNamed("Default")))->distance, 8, 1e-3);
    EXPECT_TRUE(isNear(castLine({10, 90, 60}, {10, -90, 60})->point, {10, 30, 60}));
    // The box spans z from 21.5 to 38.5: past the gate, which ends at 21, and into the hull, which
    // starts at 38.
    EXPECT_EQ(overlapBox({0, 100, 30}, {1, 1, 8.5}, Quat()).size(), 1U);
}

TEST_F(PhysicsTest, ACastFindsABodyWhereItIsShownThoughNoContactReadsItsLayerAndAnotherLayerWasCastFirst) {
    useAssets({{"settings/layers.yaml", "{names: [Default, Seen], apart: [[Seen, all]]}"}});
    build(R"(
- {name: body, layer: Seen, position: [0, 0, 20], RigidBody: {velocity: [0, 0, 10]}, SphereCollider: {radius: 1}}
- {name: caster, Probe: {}})");
    float worstMiss = 0;
    const auto cast = [&worstMiss] {
        castRay({}, kForward, 999, LayerMask::of(layerNamed("Default")));
        const auto hit = castRay({}, kForward, 999, LayerMask::of(layerNamed("Seen")));
        // The ray meets the near side, 1 short of the centre. A cast without a hit counts as 999,
        // so it cannot pass.
        worstMiss = std::max(worstMiss, hit ? std::abs(hit->distance + 1 - at("body").position().z) : 999.F);
    };
    probe("caster").hooks["step"] = cast;
    probe("caster").hooks["update"] = cast;
    run(1);
    EXPECT_GT(at("body").position().z, 29);
    EXPECT_LT(worstMiss, 1e-3);
}

TEST_F(PhysicsTest, TheSameSeedGivesTheSameStateAfterTenThousandFrames) {
    const auto finalState = [this](int seed) {
        restart(seed);
        build(
            "[{name: pit, children: [{name: ball $index, position: [$index, 0, 0], RigidBody: {}, SphereCollider: {}, "
            "each: 4}]}]");
        // Random pushes are drawn in the order of `bodies`, so the order in which components are
        // found is part of what must repeat.
        world().on(Phase::BeforeStep).subscribe(at("pit"), [bodies = findComponents<RigidBody>()] {
            for (const auto& body : bodies)
                body->velocity += (rng().insideUnitSphere() * 40.F - body->object().position() * 9.F) * kPhysicsStep;
        });
        frames(10'000);
        return std::vector{at("pit/ball 0").position(), at("pit/ball 3").position()};
    };
    EXPECT_EQ(finalState(1), finalState(1));
    EXPECT_NE(finalState(1), finalState(2));
}

}  // namespace
