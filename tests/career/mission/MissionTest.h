#pragma once

#include "career/mission/GameplayHandler.h"
#include "career/prefs/PlayerPrefHandler.h"
#include "career/rules/StarHandler.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "tests/services/ServicesTest.h"
#include "vehicles/aircraft/AirplaneController.h"

/// The shipped mission scene around a level of the test's own: open sea, flown along +z from (0, 400, 0) at 70 m/s.
class MissionTest : public ServicesTest {
protected:
    static constexpr int kCoins = 101;

    /// `parameters` go to `missions/level`, as the entries of a one-line map. The level is both of the mode's two.
    void prepare(const std::string& parameters = "", bool isOnline = false) {
        const std::string start = parameters.find("start:") == std::string::npos ? "start: [0, 400, 0], " : "";
        useAssets(
            {{"templates/test_level.yaml",
              fmt::format("{{use: missions/level, with: {{coins: {}, gems: 7, {}{}}}}}", kCoins, start, parameters)},
             {"scenes/CareerMissions.yaml",
              "- {use: missions/scene, with: {hints: true, levels: [test_level, test_level]}}"}});
        device().isOnline = isOnline;
        launch();
        playerPrefs().SetTotalModeLevelsValue(0, 2);
        playerPrefs().CurrentLevelIndex = 1;
    }

    static void enter() {
        scenes().load("CareerMissions");
        run(0.5F);
    }

    void start(const std::string& parameters = "") {
        prepare(parameters);
        enter();
    }

    static GameplayHandler& mission() { return *GameplayHandler::Instance; }
    static QX::VYR::AirplaneController& aircraft() { return the<QX::VYR::AirplaneController>(); }
    static Vec3 position() { return aircraft().object().position(); }
    static int chances() { return StarHandler::Instance->TotalChances; }
    static bool fliesPast(float z) {
        return runUntil([z] { return position().z > z; });
    }
};
