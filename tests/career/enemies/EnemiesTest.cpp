/*
 * Tests combat missions by playing them: counting kills, the camera that follows a missile,
 * turrets and patrolling jets. Each test calls fight to build a mission from a kill total and a
 * list of goal objects, then moves time on with run, frames or runUntil. The kill total is given
 * apart from the enemies placed, so a test can ask for more kills than it has targets.
 */
#include "career/cameras/BulletCameraHandler.h"
#include "career/enemies/EnemyMissionHandler.h"
#include "career/enemies/FighterWeapons.h"
#include "career/flight/AirplaneCollisionHandler.h"
#include "career/mission/CareerNumbers.h"
#include "kits/cameras/VirtualCamera.h"
#include "kits/touch/TouchButton.h"
#include "kits/weapons/Damageable.h"
#include "kits/weapons/HomingMissile.h"
#include "kits/weapons/MissileLauncher.h"
#include "tests/career/mission/MissionTest.h"

namespace {

class EnemiesTest : public MissionTest {
protected:
    void fight(int total, const std::string& goals, int planeType = PlaneType::kFighter) {
        prepare(
            fmt::format("objects: [{{use: missions/enemies/count, with: {{total: {}}}}}], goals: [{}]", total, goals));
        // Both values are set before entering, so the mission starts with the plane type the test
        // asked for.
        playerPrefs().CurrentVehicleIndex = planeType;
        playerPrefs().CurrentVehicleType = planeType;
        enter();
    }

    static void fireOnceLocked() {
        MissileLauncher& launcher = *FighterWeapons::instance->launcher;
        // Waits for lock and reload together, since a second shot may follow directly on the
        // first.
        ASSERT_TRUE(runUntil([&] { return launcher.isLocked() && launcher.isLoaded(); }));
        launcher.fire();
        frames(2);
    }

    static bool isMissileCameraOn() { return BulletCameraHandler::Instance->bulletFollowCamera->isLive(); }
};

TEST_F(EnemiesTest, KillsThatJumpPastTheTotalWinOnce) {
    fight(3, "");
    the<EnemyMissionHandler>().EnemyCountIncrease(1);
    EXPECT_FALSE(EnemyMissionHandler::isLastEnemy());
    EXPECT_FALSE(mission().GameCompleted);
    // 1 and 3 make 4, which passes the total of 3 without ever equalling it. The increase after
    // the win must not pay a second time.
    the<EnemyMissionHandler>().EnemyCountIncrease(3);
    EXPECT_TRUE(mission().GameCompleted);
    the<EnemyMissionHandler>().EnemyCountIncrease(1);
    run(4);
    EXPECT_EQ(playerPrefs().Cash, kCoins);
}

TEST_F(EnemiesTest, OnlyTheShotAtTheLastEnemyIsFollowedAndTheAircraftWaitsForIt) {
    fight(2,
          "{use: missions/enemies/radar, position: [0, 350, 700]}, "
          "{use: missions/enemies/radar, name: Last, position: [0, 350, 1500]}");
    // Two kills are still needed, so this shot is not at the last enemy and the camera stays with
    // the aircraft.
    fireOnceLocked();
    EXPECT_FALSE(isMissileCameraOn());
    EXPECT_FALSE(mission().fireButton->interactable);

    fireOnceLocked();
    EXPECT_TRUE(isMissileCameraOn());
    const Vec3 waiting = position();
    run(1);
    // A full second passes, and an aircraft in flight would have moved much further than 2 units.
    EXPECT_LT(glm::distance(position(), waiting), 2);

    // It loses its target and runs out.
    HomingMissile& missile = *BulletCameraHandler::target->get<HomingMissile>();
    missile.target = nullptr;
    // Without a target and pointing straight up, the missile cannot hit the last enemy by chance.
    missile.object().setRotation(lookRotation(kUp));
    run(4);
    EXPECT_FALSE(isMissileCameraOn());
    // The aircraft flies on after the miss, and the mission stays open because the second kill
    // never came.
    EXPECT_GT(position().z, waiting.z + 10);
    EXPECT_FALSE(mission().GameCompleted);
}

TEST_F(EnemiesTest, AMissileThatWinsDuringAPauseEndsWithTheAircraftInFlight) {
    fight(1, "{use: missions/enemies/radar, position: [0, 350, 700]}");
    fireOnceLocked();
    ASSERT_TRUE(isMissileCameraOn());
    const Vec3 waiting = position();
    mission().PauseGame(true);
    // The pause is never lifted by the test, so the win has to arrive while it is in force.
    ASSERT_TRUE(runUntil([] { return mission().GameCompleted; }));
    run(1);
    EXPECT_GT(position().z, waiting.z + 10);
    EXPECT_TRUE(runUntil([] { return mission().LevelCompletePanel->isActive(); }, 2));
}

TEST_F(EnemiesTest, ATurretCostsAChanceUnlessShieldedAndFallsSilentWhenDestroyed) {
    fight(2, "{use: missions/enemies/turret, position: [0, 300, 1400]}");
    // Waits for the turret to bring the chances down to 2, which is the figure the shielded hit
    // must leave alone.
    ASSERT_TRUE(runUntil([] { return chances() == 2; }, 15));

    the<AirplaneCollisionHandler>().EnableShield();
    run(1.5F);
    FighterWeapons::instance->hull->takeDamage(1);
    EXPECT_EQ(chances(), 2);

    findObject("Turret")->getInChildren<Damageable>()->takeDamage(2);
    // The condition must stay unmet for the whole 12 seconds, so a single missile in flight fails
    // the test.
    EXPECT_FALSE(runUntil([] { return !HomingMissile::allInFlight().empty(); }, 12));
}

TEST_F(EnemiesTest, APatrolComesRoundToWhereItBegan) {
    fight(1, "{use: missions/enemies/jet, with: {leg: 120, turn: -50}, position: [900, 500, 0], rotation: [0, 90, 0]}",
          PlaneType::kAny);
    EXPECT_FALSE(FighterWeapons::instance);
    const SceneObject& jet = *findObject("Jet")->find("Body");
    const Vec3 first = jet.position();
    // Half a lap is one leg of 120 and a half circle of radius 50, about 277 units, or 4.6 seconds
    // at 60 a second.
    const float halfLap = (120 + kPi * 50) / 60;
    run(halfLap);
    // The half circle puts the jet one diameter to the side of its start at z 0, which is 100.
    EXPECT_NEAR(jet.position().z, 100, 3);
    run(halfLap);
    EXPECT_LT(glm::distance(jet.position(), first), 4);
}

}  // namespace
