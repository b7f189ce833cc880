#pragma once

#include "core/race/StepsAssistantModes.h"
#include "core/records/DataRef.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/GameTest.h"
#include "tests/support/Near.h"
#include "vehicles/aircraft/AirplaneController.h"
#include "vehicles/base/VehicleInfo.h"
#include "vehicles/input/InfoInputs.h"

using namespace QX::Generics;
using namespace QX::VYR;

/// The game's own aircraft, records and bindings in an empty sky.
class FlightTest : public GameTest {
protected:
    FlightTest();

    /// A square loop of 2 km sides at a height of 200, whose checkpoint 0 is above the origin and leads along +z.
    void buildTrack();
    /// Spawns these vehicle ids as a race of that mode does; they stand still until `release`.
    void spawn(std::vector<int> roster, int mode = GameMode::kArcade);
    void release();
    /// Spawns and releases them, and waits for their top speed.
    void takeOff(std::vector<int> roster = {0}, int mode = GameMode::kArcade);
    static void finishStep(bool (StepsAssistantModes::*step)());

    template <class T>
    static T& part(int racer = 0) {
        return *body(racer).getInChildren<T>(Search::All);
    }
    static SceneObject& body(int racer = 0);
    static AirplaneController& aircraft(int racer = 0) { return part<AirplaneController>(racer); }
    static float airspeed(int racer = 0) { return glm::length(aircraft(racer).rb->velocity); }
    /// Degrees, positive with the right wing down.
    static float bank(int racer = 0);
    /// Degrees above the horizon.
    static float climb() { return 90 - angleBetween(aircraft().heading(), kUp); }

    /// Presses or releases player one's key for one of `InputButton`.
    static void hold(int button, bool held = true);
    static void press(int button, float seconds);
    /// How far the nose turns to the right in that time, in degrees.
    static float turnDuring(float seconds);
    static void setPaused(bool paused);
};
