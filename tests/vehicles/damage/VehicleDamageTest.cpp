/*
 * Takes aircraft through hits, explosion and return, and checks the events, places and times. The
 * fixture lays the track; the tests bring in racers, harm them through LifeUpdate or explodeAt and
 * wait for the two respawn events. The first finds the aircraft placed at a checkpoint, the second
 * gives back its life and its flight. The closing parameterised test flies racers at obstacles to
 * see which of them explode.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/laps/LapCounterBadge.h"
#include "tests/vehicles/FlightTest.h"
#include "vehicles/damage/VehicleDamage.h"

class Damage : public FlightTest {
protected:
    Damage() { buildTrack(); }

    static VehicleDamage& damage(int racer = 0) { return part<VehicleDamage>(racer); }
    static void explode(int racer = 0) { damage(racer).explodeAt(body(racer).position()); }

    // Measures game time up to the next raise of the event. It subscribes when called, so an
    // earlier raise does not count and the events must be awaited in their order. If the wait runs
    // out, the test fails but goes on with the time spent.
    static float secondsUntil(SceneEvent<>& event) {
        const double start = gameTime();
        bool raised = false;
        const Tracked listener;
        event.subscribe(listener, [&] { raised = true; });
        EXPECT_TRUE(runUntil([&] { return raised; }));
        return static_cast<float>(gameTime() - start);
    }
};

TEST_F(Damage, HitsAndRepairsAreToldAndTheLastHitExplodes) {
    takeOff();
    std::string heard;
    damage().VehicleLoseLife.subscribe(body(), [&](int type) { heard += fmt::format("lose{} ", type); });
    damage().VehicleWinLife.subscribe(body(), [&](int) { heard += "win "; });
    damage().VehicleExplosionAction.subscribe(body(), [&] { heard += "explode"; });
    // From 2 points the first hit leaves 1 and the repair makes at most 6, so the hit of 6 is the
    // last. The hit of 100 comes while invincible and must not show in the text. The loss is told
    // before the explosion.
    damage().lifePoints = 2;

    damage().LifeUpdate(-1, VehicleDamage::kBulletDamage);
    damage().LifeUpdate(5, 0);
    EXPECT_EQ(damage().damageParticle->rateOverDistance, 3);
    damage().b_Invincibility = true;
    damage().LifeUpdate(-100, 0);
    damage().b_Invincibility = false;
    damage().LifeUpdate(-6, VehicleDamage::kMissileDamage);
    EXPECT_EQ(heard, "lose0 win lose1 explode");
}

TEST_F(Damage, APlayerComesBackInTwoStepsAtTheNearestCheckpoint) {
    takeOff();
    AirplaneController& plane = aircraft();
    // Away from the checkpoint at {1000, 200, 1000}, so that the place of the wreck and the place
    // of the return can be told apart.
    plane.InitVehiclePosition({950, 260, 1040});
    damage().LifeUpdate(-1000, 0);
    EXPECT_TRUE(damage().objExplosion->isActive());
    run(0.5F);
    // A second explosion during the wait must change nothing: the first step still comes 0.5 s
    // from here, 1 s after the first explosion, and the aircraft has not moved.
    explode();
    EXPECT_TRUE(isNear(body().position(), {950, 260, 1040}));
    EXPECT_FALSE(plane.Grp_MoveWithWings->isActive() || plane.aSourceEngineSound->isPlaying());

    EXPECT_NEAR(secondsUntil(damage().VehicleRespawnPart1), 0.5F, 0.04F);
    EXPECT_TRUE(isNear(body().position(), {1000, 200, 1000}));
    // The body's forward axis points against the flight direction, hence the minus sign; the
    // heading needs none.
    EXPECT_TRUE(isNear(-body().forward(), kRight, 0.03F));
    EXPECT_TRUE(isNear(plane.heading(), kRight, 0.03F));
    EXPECT_FALSE(plane.aSourceWind->isPlaying());

    EXPECT_NEAR(secondsUntil(damage().VehicleRespawnPart2), 1, 0.04F);
    EXPECT_EQ(damage().lifePoints, vehicleRecords().carParametersList[0].damageResistance);
    EXPECT_FALSE(body().find("Model/BoostTrail")->isActive());
    // The force may come back a little after the event. The checks below need it, so the test
    // stops here if it does not.
    ASSERT_TRUE(runUntil([&] { return plane.Force == 200; }, 0.1F));
    EXPECT_TRUE(isNear(plane.rb->velocity, kRight * 10.F, 0.3F));
    EXPECT_LT(plane.speed, 2);
    EXPECT_TRUE(plane.aSourceWind->isPlaying() && plane.aSourceEngineSound->isPlaying());

    run(3);
    EXPECT_GT(body().position().x, 1250);
    EXPECT_EQ(logged("Reset Trails"), 1);
}

TEST_F(Damage, AComputerRacerWaitsLongerAndAPauseHoldsTheWait) {
    takeOff({0, 1});
    explode(1);
    setPaused(true);
    // Longer than the whole wait of 2.5 s: a wait that ran on through the pause would be over
    // before it is measured.
    run(5);
    setPaused(false);
    EXPECT_NEAR(secondsUntil(damage(1).VehicleRespawnPart1), 2.5F, 0.04F);
    EXPECT_NEAR(secondsUntil(damage(1).VehicleRespawnPart2), 1, 0.04F);
}

TEST_F(Damage, APauseInAnyFrameOfTheReturnDoesNotStrandTheAircraft) {
    takeOff();
    // Pauses 0 to 3 frames after the second step, to meet the return at different stages. The
    // first 10 paused frames let the position settle, the next 10 must not change it, and one
    // second of play must then carry the aircraft more than 40 units.
    for (int delay = 0; delay < 4; ++delay) {
        explode();
        secondsUntil(damage().VehicleRespawnPart2);
        frames(delay);
        setPaused(true);
        frames(10);
        const Vec3 position = body().position();
        frames(10);
        EXPECT_TRUE(isNear(body().position(), position)) << delay;
        setPaused(false);
        run(1);
        EXPECT_GT(glm::distance(body().position(), position), 40) << delay;
    }
}

TEST_F(Damage, AtTheStartLineItComesBackOnTheSideWhereItDied) {
    spawn({0});
    build("- {name: Laps, LapCounterAndPosition: {}}");
    LapCounterBadge& badge = SceneObject::create("Badge").add<LapCounterBadge>();
    LapCounterAndPosition::instance->lapCounterBadgeList = {badge};

    // With Lock unset the return is 500 units before the line; with Lock set it is 50 units past
    // it, still facing forward.
    badge.bIsPlayerIntoBufferZone = true;
    EXPECT_TRUE(isNear(damage().GetClosestCheckpoint(), {0, 200, -500}));
    badge.Lock = true;
    EXPECT_TRUE(isNear(damage().GetClosestCheckpoint(), {0, 200, 50}, 0.5F));
    EXPECT_TRUE(isNear(damage().respawnRotation * kForward, kForward, 0.01F));
}

TEST_F(Damage, InvincibilityLastsTwoSecondsFromTheDetectorsReturn) {
    takeOff();
    SceneObject& detectors = build("- {name: Detectors, active: false}");
    damage().startRoutine(damage().InvincibiltyRoutine(detectors));
    // While the detectors are inactive the two seconds do not start. Counted from their
    // activation, invincibility still holds at 1.9 s and is gone at 2.1 s.
    run(5);
    detectors.setActive(true);
    run(1.9F);
    EXPECT_TRUE(damage().b_Invincibility);
    run(0.2F);
    EXPECT_FALSE(damage().b_Invincibility);
}

// One row of the test: the obstacle's YAML fields, the mode the racer is spawned with and whether
// it should explode.
struct Obstacle {
    const char* yaml;
    int mode;
    bool explodes;
};

class Impact : public Damage, public testing::WithParamInterface<Obstacle> {};

TEST_P(Impact, OnlyARacerExplodesOnSceneryAndTheBoundary) {
    build(fmt::format("- {{name: Obstacle, {}}}", GetParam().yaml));
    spawn({0}, GetParam().mode);
    release();
    // b_IsRespawn stands for the explosion. A row that expects none passes only when the full 5 s
    // go by without it.
    EXPECT_EQ(runUntil([] { return part<VehicleInfo>().b_IsRespawn; }, 5), GetParam().explodes);
}

// A wall, a long slab tilted by 3 for a shallow touch and a boundary trigger destroy the racer; a
// power-up trigger does not. The last row repeats the first wall with mode 5, so the mode alone
// makes the difference. Tests are named by index, since YAML text has characters that test names
// may not contain.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, Impact,
    testing::Values(
        Obstacle{"layer: Scenery, position: [0, 200, 300], BoxCollider: {size: [90, 90, 1]}", 0, true},
        Obstacle{"layer: Scenery, position: [0, 195, 200], rotation: [-3, 0, 0], BoxCollider: {size: [90, 1, 900]}", 0,
                 true},
        Obstacle{"layer: Boundary, position: [0, 200, 300], BoxCollider: {size: [90, 90, 1], isTrigger: true}", 0,
                 true},
        Obstacle{"layer: PowerUp, position: [0, 200, 300], BoxCollider: {size: 90, isTrigger: true}", 0, false},
        Obstacle{"layer: Scenery, position: [0, 200, 300], BoxCollider: {size: [90, 90, 1]}", 5, false}),
    [](const auto& info) { return std::to_string(info.index); });
