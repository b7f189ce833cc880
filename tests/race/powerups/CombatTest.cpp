/*
 * Sets up the combat tests' race on a straight track and gives them ways to place racers, hand out
 * power-ups, press the key and pause. SetUp spreads the field along the straight; a test then
 * moves racers with putAhead and arms them with give. These helpers run a few frames themselves,
 * so everyone has flown on a little when they return.
 */
#include "tests/race/powerups/CombatTest.h"

#include "core/pause/PauseManager.h"
#include "core/race/VehiclesRef.h"
#include "engine/input/Input.h"
#include "engine/platform/Launch.h"
#include "race/pilot/VehiclePathFollow.h"
#include "tools/common/RaceSetUp.h"
#include "vehicles/aircraft/AirplaneController.h"

namespace {

// The straight runs along +z at x 0 and height 200, from z 0 to 8000, and the loop closes far off
// at x 3000.
constexpr const char* kStraight = R"(
- use: race/track
  with:
    points: [[0, 200, 0], [0, 200, 2000], [0, 200, 4000], [0, 200, 6000], [0, 200, 8000], [3000, 200, 8000],
             [3000, 200, -4000], [0, 200, -4000], [0, 200, -2000]]
    cameras: [{from: -1, at: 0.5, offset: 0, zoom: 50}]
    markerSpacing: 5000
- {use: race/race, with: {laps: 2}}
)";

void place(SceneObject& body, Vec3 position) {
    body.get<QX::VYR::AirplaneController>()->InitVehiclePosition(position);
    VehiclePathFollow& path = *body.get<VehiclePathFollow>();
    // Aircraft and follower have to be moved together, or the pilot would steer back to its old
    // place. On the straight, distance along the track equals z: at (15, 200, 900) the progress is
    // 900 and the offset (15, 0).
    path.progressDistance = position.z;
    path.offsetAIPos = path.currentOffsetAIPos = path.currentTargetOffsetAIPos = {position.x, position.y - 200};
}

}  // namespace

void CombatTest::SetUp() {
    // The track file is replaced first, so that opening CoralCoast loads the straight.
    useAssets({{"scenes/CoralCoast.yaml", kStraight}});
    openFirstScene("CoralCoast");
    tools::RaceSetUp{.mode = GameMode::kArcade, .players = 1}.choose();
    ASSERT_TRUE(runUntil(tools::isRaceUnderWay));
    run(4);
    for (int racer = 0; racer < tools::RaceSetUp::kFullField; ++racer) {
        system(racer).b_IsDelayComplete = true;
        // Racers stand 700 apart, from 600 to 5500, so the whole field fits on the straight.
        place(body(racer), {0, 200, 600 + 700 * static_cast<float>(racer)});
    }
    frames(3);
}

SceneObject& CombatTest::body(int racer) {
    return VehiclesRef::instance->listVehicles.at(racer)->object();
}

bool CombatTest::isShown(const std::string& path) {
    return at("Race/Hud/Players/Player 1/" + path).isActiveInHierarchy();
}

PowerUpsItems& CombatTest::pickupAt(int racer, int powerUp) {
    SceneObject& pickup = build(fmt::format("- {{use: race/pickups/gun, PowerUpsItems: {{PowerType: {}}}}}", powerUp));
    pickup.setPosition(body(racer).position());
    return *pickup.get<PowerUpsItems>();
}

void CombatTest::give(int racer, int powerUp) {
    SceneObject& pickup = pickupAt(racer, powerUp).object();
    // Time for the racer to meet the pickup, which is then removed so that nobody else takes it.
    frames(2);
    pickup.destroy();
}

void CombatTest::putAhead(int racer, float metres, float aside) {
    place(body(racer), body(kPlayer).position() + Vec3(aside, 0, metres));
    frames(3);
}

void CombatTest::holdKey(bool held) {
    input().post(KeyEvent{Key::N, held});
}

void CombatTest::pressKey() {
    holdKey(true);
    // The key is held for two frames and then released for two, so both changes are seen before
    // the helper returns.
    frames(2);
    holdKey(false);
    frames(2);
}

void CombatTest::pauseFor(float seconds) {
    PauseManager& pause = *PauseManager::instance;
    // Sets the flag as well as raising the event, so that code which reads the one or listens for
    // the other is paused alike.
    pause.Bool_IsGamePaused = true;
    pause.OnPause.raise(0);
    run(seconds);
    pause.Bool_IsGamePaused = false;
    pause.OnUnPause.raise(0);
}
