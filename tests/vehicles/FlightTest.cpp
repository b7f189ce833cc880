/*
 * Brings vehicles into flight by polling the race's start-up steps directly. The constructor boots
 * the game and builds the managers those steps need; spawning then creates and places the
 * vehicles, and releasing lets them move. The remaining helpers read a racer's state or work
 * player one's keys, and time passes only in those that run frames.
 */
#include "tests/vehicles/FlightTest.h"

#include "core/modes/GameModeGlobal.h"
#include "core/pause/PauseManager.h"
#include "core/race/VehiclesRef.h"

FlightTest::FlightTest() {
    boot();
    menuSelection().HowManyPlayer = 1;
    build(R"(
- name: Flight
  PauseManager: {listOfPause: [{}]}
  VehiclesRef: {vehicleGlobalData: vehicles}
  StepsAssistantModes: {}
)");
}

void FlightTest::buildTrack() {
    build(R"(
- name: Course
  PathRef: {Track: Track, BonusSpot: Spot, Grp_AltPathTigger: /Routes}
  children:
    - name: Spot
    - name: Track
      Path: {checkpoints: ./*}
      children:
        - name: Checkpoint $(index)
          position: $item
          each: [[0, 200, 0], [0, 200, 500], [0, 200, 1000], [1000, 200, 1000], [2000, 200, 1000], [2000, 200, -1000],
                 [0, 200, -1000], [0, 200, -500]]
- name: Routes
)");
}

void FlightTest::spawn(std::vector<int> roster, int mode) {
    menuSelection().currentGameMode = mode;
    GameModeGlobal::instance->vehicleIDList = std::move(roster);
    finishStep(&StepsAssistantModes::bStep0_TT_InstantiateVehicle);
    for (int i = 0; i < countOf(VehiclesRef::instance->listVehicles); ++i) {
        // Racers stand side by side, 30 apart along x: racer 2 is at x = 60.
        aircraft(i).InitVehiclePosition({static_cast<float>(i) * 30, 200, 0});
        // A vehicle flies towards its own minus forward, so it is turned backwards to head along
        // kForward.
        aircraft(i).InitVehicleGyroPosition(lookRotation(-kForward));
    }
    frames(2);
}

void FlightTest::release() {
    finishStep(&StepsAssistantModes::bStep2_TT_AllowVehiclesToMoveAllAI);
    finishStep(&StepsAssistantModes::bStep4_TT_EnablePlayerToMove);
}

void FlightTest::takeOff(std::vector<int> roster, int mode) {
    spawn(std::move(roster), mode);
    release();
    run(3);
}

void FlightTest::finishStep(bool (StepsAssistantModes::*step)()) {
    // The step is called once per frame until it returns true. A failed ASSERT leaves only this
    // function, and the caller carries on.
    ASSERT_TRUE(runUntil([&] { return (the<StepsAssistantModes>().*step)(); }));
}

SceneObject& FlightTest::body(int racer) {
    return VehiclesRef::instance->listVehicles.at(racer)->object();
}

float FlightTest::bank(int racer) {
    // Turns an angle of 0 to 360 into a signed one: 330 reads as -30, left wing down.
    return deltaAngle(0, aircraft(racer).Grp_MoveWithWings->localEuler().z);
}

void FlightTest::hold(int button, bool held) {
    // The key is looked up in player one's bindings. The event is only posted, so a frame must run
    // before its effect is checked.
    input().post(KeyEvent{InfoInputs::instance->button(0, button)._Keycode, held});
}

void FlightTest::press(int button, float seconds) {
    hold(button);
    run(seconds);
    hold(button, false);
    frames();
}

float FlightTest::turnDuring(float seconds) {
    const float before = aircraft().GyroYAxis->euler().y;
    run(seconds);
    // The difference is taken the short way round, so the turn must stay under 180 degrees.
    return deltaAngle(before, aircraft().GyroYAxis->euler().y);
}

void FlightTest::setPaused(bool paused) {
    PauseManager& pause = *PauseManager::instance;
    pause.Bool_IsGamePaused = paused;
    paused ? pause.PauseGame(0) : pause.UnpauseGame(0);
}
