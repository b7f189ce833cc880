/*
 * Follows a race from its roster to the moment when the racers are let go. Racers are spawned for
 * a mode, the race's steps are then finished one at a time, and the vehicle lists, the outfits and
 * the flight itself show what each step did. The last test looks at the step that sorts a track's
 * folder instead. Spawned vehicles add up within a test, so the index of a body or part counts
 * across all spawns.
 */
#include "career/prefs/PlayerPrefHandler.h"
#include "core/modes/GameModeGlobal.h"
#include "core/pause/PauseManager.h"
#include "core/race/VehiclesRef.h"
#include "tests/vehicles/FlightTest.h"
#include "vehicles/aircraft/AircraftOutfit.h"
#include "vehicles/effects/VehicleInitAudio.h"

using RaceSteps = FlightTest;

TEST_F(RaceSteps, AnEmptyRosterIsFilledByTheModeAndAMissionSpawnsOneWhateverWasLeft) {
    struct Case {
        int mode;
        std::vector<int> roster;
        int racers;
    };
    menuSelection().howManyVehicleInSelectedGameMode = 4;
    // An empty roster gets its size from the mode: 8 in mode 0, one in modes 1 and 5, none in mode
    // 4, and in mode 3 the 4 set in the menu selection. A roster already filled is kept, as {2, 5}
    // is in mode 1, but mode 5 cuts {1, 2, 3} down to one.
    for (const auto& [mode, roster, racers] : std::vector<Case>{
             {0, {}, 8}, {1, {}, 1}, {3, {}, 4}, {5, {}, 1}, {1, {2, 5}, 2}, {5, {1, 2, 3}, 1}, {4, {}, 0}}) {
        // Spawning adds to this list, so the racers of the case before must not be counted again.
        VehiclesRef::instance->listVehicles.clear();
        spawn(roster, mode);
        EXPECT_EQ(countOf(VehiclesRef::instance->listVehicles), racers) << "mode " << mode;
        EXPECT_EQ(countOf(GameModeGlobal::instance->vehicleIDList), racers) << "mode " << mode;
    }
}

TEST_F(RaceSteps, ARacerTakesTheTypeOfItsVehicleIdAndAMissionThatOfTheGarage) {
    playerPrefs().CurrentVehicleIndex = 2;
    // The text names the vehicle ids 3 and 0, which give a biplane and a trainer. The garage's
    // index 2 would give a fighter and must play no part here.
    ASSERT_TRUE(runUntil([] { return the<StepsAssistantModes>().BInitModeSpectator("3_0"); }));
    EXPECT_EQ(body(1).parent()->name, "Player_1");
    EXPECT_TRUE(body(0).find("Model/Biplane") && body(1).find("Model/Trainer"));
    EXPECT_FALSE(body(0).find("Model/Fighter"));

    // In a mission the garage decides: index 2 gives the fighter although the roster says 0. Two
    // racers exist already, so this one has index 2.
    spawn({0}, GameMode::kSingleVehicle);
    EXPECT_EQ(part<AircraftOutfit>(2).type.name(), "aircraft/fighter");
    // No vehicle has this index, so the trainer is taken instead of reading past the end of the
    // list.
    playerPrefs().CurrentVehicleIndex = 99;
    spawn({0}, GameMode::kSingleVehicle);
    EXPECT_EQ(part<AircraftOutfit>(3).type.name(), "aircraft/trainer");
}

TEST_F(RaceSteps, RacersFlyStraightUntilTheReleaseHandsThemToPlayersAndPilots) {
    menuSelection().HowManyPlayer = 2;
    buildTrack();
    spawn({0, 1, 2});
    // Scene data may give a racer no sounds.
    part<VehicleInitAudio>(2).destroyComponent();
    frames();
    // After this step the vehicles move but obey nobody: held left input turns nothing, no pilot
    // steers and pausing is forbidden.
    finishStep(&StepsAssistantModes::bStep2_TT_AllowVehiclesToMoveAllAI);
    hold(InputButton::kLeft);
    EXPECT_EQ(turnDuring(1), 0);
    EXPECT_NEAR(airspeed(2), 75, 0.01F);
    EXPECT_FALSE(aircraft(2).isComputerFlown() || PauseManager::instance->isPauseModeEnable);

    // The release gives racers 0 and 1 to the two players and racer 2 to a pilot. Left is the
    // negative direction, so the held button now shows as a turn below -20.
    finishStep(&StepsAssistantModes::bStep4_TT_EnablePlayerToMove);
    EXPECT_LT(turnDuring(1), -20);
    EXPECT_FALSE(aircraft(1).isComputerFlown());
    EXPECT_TRUE(aircraft(2).isComputerFlown() && PauseManager::instance->isPauseModeEnable);
}

TEST_F(RaceSteps, TheTracksForksAndRoutesAndTheRoutesEntrancesMoveToTheirGroup) {
    // Entrance starts as a child of Detour, and Via is a mere point of that route.
    build(R"(
- name: Course
  PathRef: {Track: Track, BonusSpot: Track, Grp_AltPathTigger: /Routes}
  children:
    - name: Track
      Path: {checkpoints: [Point 0, Point 1, Point 2, Point 3], AltPathList: [Detour]}
      children:
        - {name: Point $(index), position: $item, each: [[0, 200, 0], [0, 200, 500], [500, 200, 500], [500, 200, 0]]}
        - name: Detour
          AltPath: {checkpointStart: ../Point 0, checkpointEnd: ../Point 1, tmpCheckpoints: [Via], triggerAltPath: ../Fork}
          children:
            - {name: Via, position: [-100, 200, 250]}
            - {name: Entrance, AltPathPlayerTrigger: {altPath: ..}}
        - name: Fork
          TriggerAltPath: {AltPathList: [../Detour], checkpointParent: ../Point 0}
- name: Routes)");
    frames();
    finishStep(&StepsAssistantModes::bInitTrackFolder);
    std::string moved;
    for (int i = 0; i < at("Routes").childCount(); ++i) moved += at("Routes").child(i).name + ";";
    // The order shows forks first, then routes, then entrances. Entrance has left Detour and
    // stands beside it, while the four checkpoints remain under the track.
    EXPECT_EQ(moved, "Fork;Detour;Entrance;");
    EXPECT_EQ(at("Course/Track").childCount(), 4);
}
