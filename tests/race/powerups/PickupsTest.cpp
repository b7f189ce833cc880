/*
 * Checks who may take which pickup, how computer pilots choose one, and how a pickup goes away and
 * comes back. The first tests set a racer's state by hand and ask the rules directly, without a
 * frame in between. The later ones let racers fly through pickups and watch the slot, its events
 * and the log. The races and helpers come from CombatTest.
 */
#include "race/powerups/NewPUExample.h"
#include "race/powerups/pickups/GrpPowerUp.h"
#include "tests/race/powerups/CombatTest.h"

namespace {

using Id = PowerUpId;
using PickupsTest = CombatTest;

constexpr int kPilot = 3;

TEST_F(PickupsTest, ChangeRules) {
    // One question to AllowToChangePowerUp. The defaults describe a racer with life 5 in place 2
    // who keeps what they hold, so a row names only what differs.
    struct Case {
        int rule, racer, held, offered;
        bool allowed;
        int life = 5;
        int place = 2;
        bool keeps = true;
    };
    // Rows that differ in one value show what a rule looks at. Under rule 5 a pilot with a machine
    // gun refuses a missile at life 5 but takes it at 4, and refuses a shield in place 2 but takes
    // it in place 0.
    const Case cases[] = {
        {0, kPlayer, Id::kMine, Id::kShield, false},
        {0, kPlayer, Id::kMine, Id::kShield, true, 5, 2, false},
        {1, kPilot, Id::kNone, Id::kShield, true},
        {1, kPlayer, Id::kMine, Id::kShield, false},
        {1, kPlayer, Id::kNone, Id::kShield, false, 5, 2, false},
        {2, kPlayer, Id::kMachineGun, Id::kMachineGun, true},
        {2, kPlayer, Id::kMine, Id::kMine, false},
        {2, kPilot, Id::kMachineGun, Id::kMachineGun, false},
        {3, kPlayer, Id::kMissile, Id::kRepair, true},
        {3, kPlayer, Id::kRepair, Id::kRepair, false},
        {3, kPilot, Id::kMissile, Id::kRepair, false},
        {4, kPilot, Id::kRepair, Id::kMine, true},
        {4, kPilot, Id::kRepair, Id::kRepair, false},
        {4, kPlayer, Id::kRepair, Id::kMine, false},
        {5, kPilot, Id::kMachineGun, Id::kMachineGun, true},
        {5, kPilot, Id::kMachineGun, Id::kRepair, true},
        {5, kPilot, Id::kMachineGun, Id::kMine, true},
        {5, kPilot, Id::kMachineGun, Id::kMissile, false},
        {5, kPilot, Id::kMachineGun, Id::kMissile, true, 4},
        {5, kPilot, Id::kMachineGun, Id::kShield, false},
        {5, kPilot, Id::kMachineGun, Id::kShield, true, 5, 0},
        {6, kPilot, Id::kShield, Id::kMine, true},
        {6, kPilot, Id::kShield, Id::kShield, false},
        {6, kPilot, Id::kShield, Id::kShield, true, 4},
        {7, kPilot, Id::kMine, Id::kShield, true},
        {7, kPilot, Id::kMine, Id::kMine, false},
        {7, kPilot, Id::kRepair, Id::kRepair, true, 4},
        {8, kPilot, Id::kMissile, Id::kShield, true},
        {8, kPilot, Id::kMissile, Id::kMissile, false},
        {8, kPlayer, Id::kMissile, Id::kShield, false, 4},
        {9, kPlayer, Id::kMissile, Id::kMissile, true},
    };
    // One pickup serves all the cases, with its type rewritten each time. No frame runs in the
    // loop, so nobody flies through it meanwhile.
    PowerUpsItems& pickup = pickupAt(kPlayer, Id::kNone);
    for (const Case& each : cases) {
        // Everything a case depends on is set again, since the case before has left its own
        // values.
        system(each.racer).currentPowerUps = each.held;
        system(each.racer).bKeepSelectedPowerUp = each.keeps;
        damage(each.racer).lifePoints = each.life;
        LapCounterAndPosition::instance->posList[each.racer].RacePos = each.place;
        pickup.PowerType = each.offered;
        EXPECT_EQ(weapons(each.racer).AllowToChangePowerUp({system(each.racer), pickup, each.rule}), each.allowed)
            << "case " << &each - cases;
    }
}

TEST_F(PickupsTest, PilotsChooseByTheirPlaceAndLife) {
    build("- {use: race/pickups/group, with: {after: 7, items: [shield, repair, mine, gun, missile]}}");
    frames();
    GrpPowerUp& group = the<GrpPowerUp>();
    auto& standings = LapCounterAndPosition::instance->posList;
    struct Case {
        int place, playerPlace, life, held;
        /// By rule: shield, repair, mine, gun, missile.
        std::array<int, 5> percent;
    };
    // The numbers depend on place, life and what is held. In place 0 with empty hands, a drop from
    // life 6 to 5 takes the shield from 70 to 10 and repair from 50 to 90. Holding a shield,
    // repair, mine or missile brings that same kind to 0, but a held gun leaves the gun at 70.
    const Case cases[] = {
        {0, 4, 6, Id::kNone, {70, 50, 40, 0, 0}},    {0, 4, 5, Id::kNone, {10, 90, 40, 0, 0}},
        {2, 4, 6, Id::kNone, {0, 0, 25, 50, 50}},    {6, 4, 5, Id::kNone, {10, 90, 25, 70, 50}},
        {0, 0, 6, Id::kShield, {0, 50, 40, 70, 30}}, {6, 4, 5, Id::kRepair, {10, 0, 25, 70, 50}},
        {6, 4, 6, Id::kMine, {0, 0, 0, 70, 50}},     {6, 4, 6, Id::kMachineGun, {0, 0, 25, 70, 50}},
        {6, 4, 6, Id::kMissile, {0, 0, 25, 70, 0}},
    };
    // With 3000 draws the standard deviation is at most about 0.9 percentage points, so the margin
    // of 3 below is seldom missed by chance.
    constexpr int kDraws = 3000;
    for (const Case& each : cases) {
        standings[kPilot].RacePos = each.place;
        standings[kPlayer].RacePos = each.playerPlace;
        damage(kPilot).lifePoints = each.life;
        system(kPilot).currentPowerUps = each.held;
        for (int rule = 0; rule < 5; ++rule) {
            int chosen = 0;
            for (int draw = 0; draw < kDraws; ++draw) {
                // Set before each draw, so that an earlier choice can't keep the item from this
                // one.
                group.listLookAtPowerUp[rule].b_PowerUpAvailable = true;
                chosen += group.PowerUpSelectionRules({{0, 1, 2, 3, 4}, kPilot, rule}) ? 1 : 0;
            }
            EXPECT_NEAR(100.0 * chosen / kDraws, each.percent[rule], 3)
                << "case " << &each - cases << ", rule " << rule;
        }
    }
}

TEST_F(PickupsTest, AChosenPickupIsKeptForItsPilotUntilItHasComeBack) {
    build("- {use: race/pickups/group, with: {after: 7, items: [repair]}}");
    frames();
    GrpPowerUp& group = the<GrpPowerUp>();
    // Low life makes the pilot want the repair, so that twenty tries can be relied on to choose
    // it.
    damage(kPilot).lifePoints = 1;
    const auto timesChosen = [&] {
        int count = 0;
        for (int i = 0; i < 20; ++i) count += group.SelectAPowerUp(kPilot) ? 1 : 0;
        return count;
    };
    // The first success reserves the pickup, and the remaining tries find it taken.
    EXPECT_EQ(timesChosen(), 1);

    PowerUpsItems& pickup = the<PowerUpsItems>();
    pickup.PowerUpItemActivated(true);
    run(1.9F);
    // The pause must not count: 4.9 seconds have gone by, but only 1.9 of them in play. The pickup
    // comes back between 1.9 and 2.1 seconds of play.
    pauseFor(3);
    EXPECT_FALSE(pickup.isArmed());
    EXPECT_EQ(pickup.aSource->spatialBlend, 0);
    EXPECT_EQ(timesChosen(), 0);
    run(0.2F);
    EXPECT_TRUE(pickup.isArmed());
    EXPECT_EQ(pickup.aSource->spatialBlend, 1);
    EXPECT_EQ(timesChosen(), 1);

    // A forced choice ignores the reservation, so all twenty tries succeed.
    group.forcePowerUp = 0;
    EXPECT_EQ(timesChosen(), 20);
}

TEST_F(PickupsTest, APlayerKeepsWhatTheyHoldAndABoosterOnlyEmptiesTheSlot) {
    std::vector<int> changes;
    system().NewPowerUpSelected.subscribe(system(), [&](int held) { changes.push_back(held); });
    give(kPlayer, Id::kBooster);
    give(kPlayer, Id::kMine);
    const PowerUpsItems& refused = pickupAt(kPlayer, Id::kShield);
    frames(3);
    // The booster reports an empty slot, the mine fills it, and the shield raises no event because
    // it is refused. The refused pickup stays armed for others.
    EXPECT_EQ(changes, (std::vector{Id::kNone, Id::kMine}));
    EXPECT_TRUE(refused.isArmed());
}

TEST_F(PickupsTest, APickupWithoutAHandlerIsAnError) {
    EXPECT_NE(buildError("- {use: race/pickups/gun, PowerUpsItems: {PowerType: 9}}").find("no power-up 9"),
              std::string::npos);

    pickupAt(kPlayer, Id::kMissile);
    // Takes the last handler off the player's list, which leaves the missile without one. No frame
    // has run since the pickup was built, so it is met only after the lists are set up again.
    system().puplayerUpdateList.pop_back();
    expectError("has no handler");
    system().bInitPowerUpsSystem();
    frames(3);
    // Logged once in all, although three frames have passed, and the slot stays empty.
    EXPECT_EQ(logged("has no handler"), 1);
    EXPECT_TRUE(system().holds(Id::kNone));
}

TEST_F(PickupsTest, AnAddedHandlerRunsItsOwnPowerUp) {
    SceneObject& handler = build("- NewPUExample: {}");
    for (auto* list : {&system(1).puAIUpdateList, &system(1).puplayerUpdateList, &system(1).puOnTriggerEnterList}) {
        list->push_back({handler, NewPUExample::kId});
    }
    // Run again after the lists have changed, so that the new handler is taken in before the
    // pickup is met.
    system(1).bInitPowerUpsSystem();
    pickupAt(1, Id::kNone).PowerType = NewPUExample::kId;
    frames(3);
    EXPECT_TRUE(system(1).holds(NewPUExample::kId));
    EXPECT_GT(logged("PU Example -> AI: Update selected Power-up"), 0);
}

}  // namespace
