/*
 * Plays the race's weapons from pick-up to effect and checks lost life, ammunition and what the
 * HUD shows. A test hands a racer a power-up with give, places rivals relative to the player with
 * putAhead, and then either works the player's key or lets a pilot act by itself while run moves
 * the race on. Calls without an index mean the player. Because pilots and projectiles act over
 * time, the lengths given to run are part of each check, and pauseFor proves that a timer or a
 * flight stands still in a pause.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "race/powerups/hud/DamageOverlays.h"
#include "race/powerups/weapons/PU_MissilePrefab.h"
#include "race/powerups/weapons/PowerUpsAIDetectVehicle.h"
#include "tests/race/powerups/CombatTest.h"
#include "vehicles/base/VehicleInfo.h"

namespace {

using Id = PowerUpId;
using RaceWeaponsTest = CombatTest;

int mineCount() {
    return countOf(findComponents<PU_MinePrefab>());
}

TEST_F(RaceWeaponsTest, AFourthAttackInTenSecondsBarsAllForTenMore) {
    const auto attack = [](int times) {
        for (int i = 0; i < times; ++i) {
            system().PlayerLockedWarning(160, {1, 0, 0, 0.55F});
            run(2);
        }
    };
    system().PlayerLockedWarning(159, {1, 0.5F, 0, 0.55F});
    EXPECT_TRUE(isShown("Weapons/Warning"));
    EXPECT_EQ(system().objPlayerLocked->getInChildren<Text>()->text, "Missile lock!");
    EXPECT_EQ(system().objPlayerLocked->get<Image>()->color, (Color{1, 0.5F, 0, 0.55F}));
    // The first of these comes at once after the warning above and the second 2 s later, so three
    // attacks are counted by now.
    attack(2);
    EXPECT_FALSE(isShown("Weapons/Warning"));
    // This makes 10.1 s since the first attack but only 8.1 s since the third, so the count is
    // dropped as a whole and not attack by attack.
    run(6.1F);
    EXPECT_EQ(system().howManyAttackDetected, 0);

    const int warnings = logged("Warning");
    attack(3);
    EXPECT_TRUE(system().b_EnemyAttackAllowed);
    attack(1);
    // Three warnings for four attacks: the fourth sets off the bar and is not announced itself.
    EXPECT_EQ(logged("Warning") - warnings, 3);
    pauseFor(20);
    // The fourth attack already ran 2 s inside attack, so this ends 9.9 s after it and the next
    // run ends at 10.1 s. The 20 s pause must not count towards the ten.
    run(7.9F);
    EXPECT_FALSE(system().b_EnemyAttackAllowed);
    run(0.2F);
    EXPECT_TRUE(system().b_EnemyAttackAllowed);
}

TEST_F(RaceWeaponsTest, APlayersGunFiresWhileTheKeyIsHeldAndHitsOnlyWhatIsLocked) {
    const PU_MachineGun& gun = weapons().puMachineGun;
    give(kPlayer, Id::kMachineGun);
    holdKey(true);
    run(0.4F);
    holdKey(false);
    run(0.5F);
    EXPECT_EQ(gun.howManyBullet, 17);
    EXPECT_TRUE(isShown("Weapons/Slot/Bullets/Bullet 17"));
    EXPECT_FALSE(isShown("Weapons/Slot/Bullets/Bullet 18"));
    EXPECT_EQ(gun.imTarget->color, (Color{1, 1, 1, 1}));

    // A rival within reach turns the sight from white to red; the shots before this had nothing to
    // hit.
    putAhead(1, 150);
    EXPECT_EQ(gun.imTarget->color, (Color{1, 0, 0, 1}));
    pressKey();
    holdKey(true);
    run(0.4F);
    EXPECT_EQ(lifeLost(1), 4) << "a quick second press must not start a second stream";
    EXPECT_TRUE(isShown("Weapons/Dealt/Line"));
    // The key is still held, so the gun empties itself, and an empty gun gives up its slot and its
    // crosshair.
    run(3);
    EXPECT_TRUE(system().holds(Id::kNone));
    EXPECT_FALSE(isShown("Weapons/Crosshair"));
    EXPECT_FALSE(isShown("Weapons/Slot"));
}

TEST_F(RaceWeaponsTest, AnExplosionEndsTheFiringClearsTheHudAndShieldsTheReturn) {
    give(kPlayer, Id::kMachineGun);
    holdKey(true);
    run(0.1F);
    damage().explodeAt(body(kPlayer).position());
    run(1);
    // The key was never released, yet the count stands still after the explosion: the blast itself
    // has to stop the stream.
    EXPECT_EQ(weapons().puMachineGun.howManyBullet, 19);
    EXPECT_FALSE(isShown("Weapons/Crosshair"));
    EXPECT_FALSE(isShown("Weapons/Slot"));
    run(2.5F);
    EXPECT_TRUE(damage().b_Invincibility);
    EXPECT_TRUE(weapons().puShield.Grp_Shield->isActiveInHierarchy());
    run(2);
    EXPECT_FALSE(damage().b_Invincibility);
    EXPECT_FALSE(weapons().puShield.Grp_Shield->isActive());
}

TEST_F(RaceWeaponsTest, APilotWarnsThenFiresABurstWhichAShieldCallsOff) {
    putAhead(1, -100);
    putAhead(2, -130);
    EXPECT_EQ(weapons(1).puMachineGun.target(), Ref(system()));
    EXPECT_NE(weapons(2).puMachineGun.target(), Ref(system())) << "two pilots share a target";

    give(1, Id::kMachineGun);
    // The pilot spends this time on its warning, which gives the player a chance to raise a shield
    // before the first bullet.
    run(0.9F);
    EXPECT_TRUE(isShown("Weapons/Warning"));
    EXPECT_EQ(lifeLost(kPlayer), 0);
    run(1);
    EXPECT_EQ(lifeLost(kPlayer), 4);
    EXPECT_TRUE(isShown("Weapons/Taken/Line"));

    give(kPlayer, Id::kShield);
    pressKey();
    run(2);
    // Four rounds were spent before the shield and none in the 2 s after it, so the pilot holds
    // its fire instead of wasting it on the shield.
    EXPECT_EQ(weapons(1).puMachineGun.howManyBullet, weapons(1).puMachineGun.refHowManyBulletAI - 4);
}

TEST_F(RaceWeaponsTest, AShieldRaisedDuringABurstSavesTheRestOfIt) {
    putAhead(1, -100);
    give(1, Id::kMachineGun);
    // Stopping at the very first hit puts the shield in the middle of the burst, which the count
    // of one spent round then confirms.
    ASSERT_TRUE(runUntil([] { return lifeLost(kPlayer) == 1; }, 2));
    damage().b_Invincibility = true;
    run(1);
    EXPECT_EQ(weapons(1).puMachineGun.howManyBullet, weapons(1).puMachineGun.refHowManyBulletAI - 1);
}

TEST_F(RaceWeaponsTest, AMissileSlidesOutHomesAndHits) {
    give(kPlayer, Id::kMissile);
    putAhead(1, 150, 50);
    putAhead(2, 200, -40);
    EXPECT_TRUE(isShown("Weapons/Markers/Marker 2"));
    EXPECT_FALSE(isShown("Weapons/Markers/Marker 3"));

    pressKey();
    const Ref<PU_MissilePrefab> first = findComponent<PU_MissilePrefab>();
    // The missile starts as a child of the car and so moves with it; 0.3 s later it has no parent
    // and flies by itself.
    EXPECT_TRUE(first->object().isInside(body(kPlayer)));
    EXPECT_LT(first->object().localPosition().z, 0);
    EXPECT_FALSE(isShown("Weapons/Markers/Marker 1"));
    run(0.3F);
    EXPECT_FALSE(first->object().parent());

    const Vec3 before = first->object().position();
    pauseFor(8);
    // A few units of slack allow for the frames around the pause, while 8 s of real flight would
    // go much farther.
    EXPECT_LT(glm::distance(first->object().position(), before), 5);
    run(3);
    EXPECT_EQ(lifeLost(1), 4);
    EXPECT_EQ(lifeLost(2), 2);
    run(3);
    EXPECT_FALSE(findComponent<PU_MissilePrefab>());
}

TEST_F(RaceWeaponsTest, MissilesDoNoHarmWithoutATargetOrToOneThatIsShieldedOrGone) {
    give(kPlayer, Id::kMissile);
    // Just outside the detection range, so the salvo leaves without any target.
    putAhead(1, weapons().pu_Missile.detectedTargetMaxDistance + 30);
    pressKey();
    run(4.5F);
    EXPECT_EQ(lifeLost(1), 0);
    EXPECT_FALSE(the<PU_MissilePrefab>().b_ImpactWithOtherObject);
    // The first salvo has to be gone before the next one, because findComponents below gathers
    // every missile in the scene.
    run(4.5F);

    give(kPlayer, Id::kMissile);
    putAhead(1, 150);
    putAhead(2, 250, 40);
    pressKey();
    // Set after the launch, so the missile is already locked on and does strike, but takes no
    // life.
    damage(1).b_Invincibility = true;
    run(0.5F);
    // The second target blows up in mid-flight; its missile must drop the reference and fly on
    // without an impact.
    damage(2).explodeAt(body(2).position());
    run(2.5F);
    const auto missiles = findComponents<PU_MissilePrefab>();
    EXPECT_EQ(lifeLost(1), 0);
    EXPECT_TRUE(missiles.at(0)->b_ImpactWithOtherObject);
    EXPECT_FALSE(missiles.at(1)->b_ImpactWithOtherObject);
    EXPECT_FALSE(missiles.at(1)->objTarget);
}

TEST_F(RaceWeaponsTest, APilotLocksOnTwiceBeforeItsSalvo) {
    putAhead(1, -150);
    give(1, Id::kMissile);
    run(1.8F);
    EXPECT_FALSE(findComponent<PU_MissilePrefab>());
    // Each lock-on counts as an attack on the player, so one salvo uses two of the three that are
    // let through.
    EXPECT_EQ(system().howManyAttackDetected, 2);
    run(3);
    EXPECT_EQ(lifeLost(kPlayer), 6);
    EXPECT_TRUE(system(1).holds(Id::kNone));
}

TEST_F(RaceWeaponsTest, AMineSparesItsOwnerAndTheShieldedAndExplodesTheNext) {
    putAhead(1, -60);
    putAhead(2, -160);
    // The shielded racer is the nearer of the two behind, so the mine has to outlast it to be
    // there for the second.
    damage(1).b_Invincibility = true;
    give(kPlayer, Id::kMine);
    pressKey();
    EXPECT_FALSE(isShown("Weapons/Slot/Mines/Mine 2"));
    run(0.8F);
    EXPECT_EQ(mineCount(), 1);
    run(0.8F);
    EXPECT_EQ(mineCount(), 0);
    EXPECT_TRUE(system(2).vehicleInfo->b_IsRespawn);
    EXPECT_EQ(lifeLost(kPlayer) + lifeLost(1), 0);

    putAhead(1, 400);
    putAhead(2, 0, 100);
    damage(2).b_Invincibility = true;
    pressKey();
    EXPECT_TRUE(system().holds(Id::kNone));
    // High above the track nothing can set it off, which leaves its age as the only thing that
    // ends it.
    the<PU_MinePrefab>().object().setPosition({0, 500, 0});
    pauseFor(5);
    // The mine is hidden first and removed up to 1.6 s later. Had the 5 s pause counted, 25.1 s
    // would have passed and it would be gone already.
    run(20.1F);
    EXPECT_FALSE(the<PU_MinePrefab>().Grp_Mine->isActive());
    run(1.6F);
    EXPECT_EQ(mineCount(), 0);
}

TEST_F(RaceWeaponsTest, PilotsRepairWhenLowShieldWhenHitAndMineAFollower) {
    give(1, Id::kRepair);
    give(2, Id::kShield);
    putAhead(3, 170, 20);
    give(3, Id::kMine);
    damage(1).lifePoints = 3;
    run(1.7F);
    // None of the three uses its power-up without a cause: three life points are still too many
    // for a repair, and two are not.
    EXPECT_TRUE(system(1).holds(Id::kRepair) && system(2).holds(Id::kShield) && system(3).holds(Id::kMine));

    damage(1).lifePoints = 2;
    damage(2).LifeUpdate(-1, VehicleDamage::kBulletDamage);
    run(0.5F);
    EXPECT_EQ(lifeLost(1), 0);
    EXPECT_TRUE(damage(2).b_Invincibility);
    EXPECT_EQ(mineCount(), 1);
    run(weapons(2).puShield.shieldDuration + 0.7F);
    EXPECT_FALSE(damage(2).b_Invincibility);
}

TEST_F(RaceWeaponsTest, HitsFlushTheScreenAndBulletsLeaveHoles) {
    const BulletFx& holes = the<BulletFx>();
    const auto holeCount = [&] {
        return std::ranges::count_if(holes.bulletRectList, [](auto hole) { return hole->isActiveInHierarchy(); });
    };
    // Enough life to take the eleven points of damage below without blowing up.
    damage().lifePoints = 100;
    damage().LifeUpdate(-2, VehicleDamage::kMissileDamage);
    run(1);
    EXPECT_TRUE(isShown("Damage/Flush/Corners"));
    EXPECT_EQ(holeCount(), 0);

    for (int shot = 0; shot < 9; ++shot) damage().LifeUpdate(-1, VehicleDamage::kBulletDamage);
    pauseFor(3);
    // The flush began with the missile, 2.55 s of race time ago, and the bullets must not have
    // prolonged it. The holes are younger and go between 1.55 and 1.75 s.
    run(1.55F);
    EXPECT_FALSE(isShown("Damage/Flush/Corners")) << "a further hit restarted it";
    EXPECT_EQ(holeCount(), countOf(holes.bulletRectList));
    run(0.2F);
    EXPECT_EQ(holeCount(), 0);
}

}  // namespace
