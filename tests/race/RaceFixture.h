/*
 * Opens a track with a chosen field and gives tests short ways to the racers, the standings and
 * the HUD. A test calls open to stop early in the set-up, or start to go on until the race runs.
 * The accessors read the live singletons, so they need an open scene, and references from them
 * should not be kept across another open.
 */
#pragma once

#include "core/race/VehiclesRef.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Launch.h"
#include "engine/ui/graphics/Text.h"
#include "race/path/PathRef.h"
#include "tests/support/WorldTest.h"
#include "tools/common/RaceSetUp.h"
#include "vehicles/aircraft/AirplaneController.h"

using namespace QX::Generics;

/// A race on a real track.
class RaceFixture : public WorldTest {
protected:
    void open(const tools::RaceSetUp& setUp, const std::string& track = "CoralCoast", std::uint64_t seed = 1) {
        restart(seed);
        openFirstScene(track);
        // Chosen after the scene is open but before its first frames, so that the race is set up
        // from this choice.
        setUp.choose();
        frames();
    }

    /// Returns once everyone has been released.
    void start(int mode = GameMode::kArcade, int players = 1) {
        open({.mode = mode, .players = players});
        ASSERT_TRUE(runUntil(tools::isRaceUnderWay));
        frames(5);
    }

    static LapCounterAndPosition& race() { return *LapCounterAndPosition::instance; }
    static Path& track() { return *PathRef::instance->Track; }
    static SceneObject& racer(int index) { return VehiclesRef::instance->listVehicles.at(index)->object(); }
    static std::string hudText(const std::string& path) { return at("Race/Hud/Players/" + path).get<Text>()->text; }

    /// Puts a racer there, flying that way.
    static void put(int index, Vec3 position, Vec3 direction) {
        QX::VYR::AirplaneController& aircraft = *racer(index).get<QX::VYR::AirplaneController>();
        aircraft.InitVehiclePosition(position);
        // The direction is negated because the aircraft flies opposite to the axis that
        // lookRotation aims.
        aircraft.InitVehicleGyroPosition(lookRotation(-direction));
        aircraft.rb->velocity = direction * 100.F;
    }
};
