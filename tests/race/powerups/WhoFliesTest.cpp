/*
 * Sets up races for zero, one and two players and compares each racer's role and ammunition with
 * its index, first before the pilots take over and then once the race is under way.
 */
#include "race/powerups/PowerUpsSystemAssistant.h"
#include "tests/race/RaceFixture.h"

namespace {

using WhoFliesTest = RaceFixture;

TEST_F(WhoFliesTest, TheSetUpArmsEachRacerForWhoWillFlyItBeforeThePilotsAreOn) {
    struct Case {
        int mode, players;
    };
    for (const auto& [mode, players] :
         {Case{GameMode::kChosenVehicleCount, 0}, {GameMode::kArcade, 1}, {GameMode::kArcade, 2}}) {
        SCOPED_TRACE(testing::Message() << players << " players");
        open({.mode = mode, .players = players});
        const auto& racers = VehiclesRef::instance->listVehicles;
        // When the last vehicle may move, the set-up of all is taken to be done, yet no pilot is
        // switched on.
        ASSERT_TRUE(runUntil([&] { return !racers.empty() && racers.back()->b_IsVehicleAvailableToMove; }));
        // Racer 0 is tuned as a player's even in a race without players.
        EXPECT_TRUE(racer(0).get<VehicleInfo>()->isHuman());
        for (int index = 0; index < countOf(racers); ++index) {
            const PowerUpsSystem& system = *racer(index).get<PowerUpsSystem>();
            const PU_MachineGun& gun = racer(index).get<PowerUpsSystemAssistant>()->puMachineGun;
            EXPECT_FALSE(system.isComputerFlown());
            EXPECT_EQ(system.isPlayerFlown(), index < players) << index;
            // Without players index < 0 never holds, so even racer 0, though tuned as human, must
            // carry a pilot's ammunition.
            EXPECT_EQ(gun.howManyBullet, index < players ? gun.refHowManyBullet : gun.refHowManyBulletAI) << index;
        }

        ASSERT_TRUE(runUntil(tools::isRaceUnderWay));
        frames(2);
        for (int index = 0; index < countOf(racers); ++index) {
            EXPECT_NE(racer(index).get<PowerUpsSystem>()->isComputerFlown(), index < players) << index;
        }
    }
}

}  // namespace
