/*
 * Flies vehicles with a simplified booster record and checks how the gauge empties, refills and is
 * shown, and how trigger zones set off boosts. The record and the track must be in place before a
 * test spawns its vehicles, which is why the fixture's constructor prepares both. Zone tests call
 * the trigger handlers directly, so no vehicle has to fly through a collider.
 */
#include "engine/physics/Collider.h"
#include "engine/ui/layout/Widget.h"
#include "race/laps/LapCounterAndPosition.h"
#include "race/pilot/AIBooster.h"
#include "tests/vehicles/FlightTest.h"
#include "vehicles/booster/VehicleBooster.h"
#include "vehicles/damage/VehicleDamage.h"

class Booster : public FlightTest {
protected:
    Booster() {
        // Round numbers for the sums below: a boost adds 100 to the speed, and a full gauge lasts
        // 2 seconds.
        auto& row = vehicleRecords().carParametersList[0];
        row.boosterPower = row.boosterPowerAI = 100;
        row.boosterDuration = row.boosterDurationAI = 2;
        row.boosterCooldown = row.boosterCooldownAI = 1;
        buildTrack();
    }

    static VehicleBooster& booster(int racer = 0) { return part<VehicleBooster>(racer); }
};

TEST_F(Booster, AHeldButtonSpendsTheGaugeWhichRefillsOnlyAfterTheRelease) {
    takeOff();
    const float cruise = airspeed();
    hold(InputButton::kBooster);
    run(0.7F);
    EXPECT_EQ(booster().currentBoost, 100);
    EXPECT_NEAR(airspeed(), cruise + 100, 3);
    // With the first 0.7 seconds this makes 2.1, just past what the gauge holds.
    run(1.4F);
    EXPECT_FALSE(booster().b_Booster);
    // The button is still down, so even 4 more seconds must not refill anything.
    run(4);
    EXPECT_EQ(booster().BoostGauge, 0);
    EXPECT_NEAR(airspeed(), cruise, 0.1F);

    hold(InputButton::kBooster, false);
    run(2.5F);
    EXPECT_NEAR(booster().BoostGauge, 0.5F, 0.03F);
}

TEST_F(Booster, TheBarFollowsAShortBoostAnExplosionAndTheRespawn) {
    takeOff();
    Widget& bar = *build("- {name: Bar, Widget: {size: [200, 10]}}").get<Widget>();
    booster().showGaugeOn(bar);
    press(InputButton::kBooster, 0.5F);
    run(1.9F);
    // Half a second spends a quarter of the gauge, which leaves 0.75 * 200 = 150. The refill has
    // not yet begun 1.9 seconds after the release.
    EXPECT_NEAR(bar.size.x, 150, 4);

    part<VehicleDamage>().explodeAt({});
    EXPECT_EQ(bar.size.x, 0);
    run(2.1F);
    EXPECT_EQ(bar.size, Vec2(200, 10));
}

TEST_F(Booster, ThereIsNoneInAMission) {
    takeOff({0}, GameMode::kSingleVehicle);
    press(InputButton::kBooster, 1);
    // A full gauge after a second of pressing shows that the button did nothing.
    EXPECT_EQ(booster().BoostGauge, 1);
}

TEST_F(Booster, ZonesHoldBackALeaderAndHelpAStraggler) {
    takeOff({0, 0, 0});
    // One row for three racers: the last row serves those beyond the table.
    DataRef::instance->difficultyManagerData->difficultyParamsList[2].aICarParams = {{.aiBooster = 100}};
    menuSelection().currentDifficulty = 2;
    Collider& zone =
        *build("- {name: Zone, BoxCollider: {}, TriggerAIBooster: {boostInPercentage: 50}}").get<Collider>();
    auto& standings = build("- {name: Laps, LapCounterAndPosition: {}}").get<LapCounterAndPosition>()->posList;
    standings = {{0, 0}, {0, 1}, {0, 2}};
    standings[0].RacePos = 1;

    // Each further zone in first place takes 0.1 off the ratio, and each in last place adds 0.075,
    // up to 1.3. A change of place starts again at 1, so the order of these pairs matters.
    const std::vector<std::pair<int, float>> ratioByPlace{{0, 1},     {0, 0.9F},   {0, 0.8F}, {2, 1},    {2, 1.075F},
                                                          {2, 1.15F}, {2, 1.225F}, {2, 1.3F}, {2, 1.3F}, {0, 1}};
    for (const auto& [place, ratio] : ratioByPlace) {
        standings[2].RacePos = place;
        booster(2).onTriggerEnter(zone);
        // 50 is the zone's 50 percent of the row's aiBooster of 100; a ratio of 0.9 gives 45.
        EXPECT_NEAR(booster(2).HowManyBoost, ratio * 50, 0.001F);
    }
    EXPECT_TRUE(booster(2).b_Booster);
    // Racer 0 is the player, whom a zone does not boost.
    booster(0).onTriggerEnter(zone);
    EXPECT_FALSE(booster(0).b_Booster);
    booster(1).BoostGauge = 0.99F;
    // The call returns true even when it starts no boost, so a method list that contains it can go
    // on.
    EXPECT_TRUE(booster(1).B_AIEnableBooster());
    EXPECT_FALSE(booster(1).b_Booster) << "only a full gauge";
}

TEST_F(Booster, AZoneListRunsForAnyoneButBoostsNoPlayer) {
    takeOff();
    build(R"(
- {name: Zone, BoxCollider: {isTrigger: true}, TriggerAIBooster: {}}
- {name: Wall, BoxCollider: {isTrigger: true}}
- name: Listener
  SceneInitManager: {b_Auto: false, b_Test: true}
  AIBooster: {methodsList: [any:VehicleBooster.B_AIEnableBooster, SceneInitManager.Test_01]})");
    // Only the first of the two colliders has a TriggerAIBooster.
    for (const char* name : {"Zone", "Wall"}) the<AIBooster>().onTriggerEnter(*at(name).get<Collider>());
    // One line for two entries: the zone ran the list to its last step, and the wall did not start
    // it.
    EXPECT_EQ(logged("End 1"), 1);
    EXPECT_FALSE(part<VehicleBooster>().b_Booster);
}
