/*
 * Feeds faulty career data to the loader and looks for the right complaint. Mission levels are
 * written as asset files and checked as whole scenes through missionError(), because their errors
 * must name file and line, while the other cases hand inline YAML to buildError() and compare the
 * message alone.
 */
#include "engine/scene/DataCheck.h"
#include "tests/support/WorldTest.h"

namespace {

class CareerDataTest : public WorldTest {
protected:
    /// Each entry is the `with` of a level of its own, written on the third line of its file, in a mission scene of
    /// its own: Mission_0 and on.
    void writeMissions(const std::vector<std::string>& parameters) {
        std::vector<std::pair<std::string, std::string>> files;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            files.emplace_back(fmt::format("templates/level_{}.yaml", i),
                               fmt::format("use: missions/level\nwith:\n  {}\n", parameters[i]));
            // Doubled braces are how fmt writes a single one: for i = 0 this gives "- {use:
            // missions/scene, with: {levels: [level_0]}}".
            files.emplace_back(fmt::format("scenes/Mission_{}.yaml", i),
                               fmt::format("- {{use: missions/scene, with: {{levels: [level_{}]}}}}", i));
        }
        useAssets(files);
    }

    /// What the check of all data says of the scene.
    static std::string missionError(int mission) {
        // An empty result means that the scene passed. Exceptions other than DataError are not
        // caught here and fail the test.
        try {
            checkScene(fmt::format("Mission_{}", mission));
        } catch (const DataError& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(CareerDataTest, AnIndexThatNamesNoEntryIsRefusedAtItsLine) {
    // Indexes count from 0, so 5 is the first one past five presets and 2 the first past two
    // timelines.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"lighting: 5", "lightningPresetIndex 5 names none of the 5 lighting presets"},
        {"lighting: -1", "lightningPresetIndex -1 names none of the 5 lighting presets"},
        {"opening: 2", "startCutsceneIndex 2 names none of the 2 opening timelines"},
        {"ending: 2", "finishCutsceneIndex 2 names none of the 2 finish timelines"},
        {"ending: -1", "finishCutsceneIndex -1 names none of the 2 finish timelines"},
    };
    std::vector<std::string> parameters;
    for (const auto& [written, message] : cases) parameters.push_back(written);
    // The highest lighting and ending indexes that still exist come last, without an expected
    // message, to show that the limits are not one too strict.
    parameters.emplace_back("{lighting: 4, opening: 0, ending: 1}");
    writeMissions(parameters);
    // `parameters` has one entry more than `cases`. The loop stops before it, and the check below
    // the loop takes it as Mission_5.
    for (int i = 0; i < countOf(cases); ++i) {
        const std::string error = missionError(i);
        EXPECT_NE(error.find(fmt::format("level_{}.yaml:3: {}", i, cases[i].second)), std::string::npos) << error;
    }
    EXPECT_EQ(missionError(countOf(cases)), "");
}

TEST_F(CareerDataTest, ASceneIndexOutsideTheBuildOrderIsRefused) {
    // A scene index can be written in three components, and each must refuse it while the scene is
    // being built.
    for (const std::string yaml :
         {"- {use: missions/briefing, with: {next: 40}}", "- {SplashSceneHandler: {NextSceneIndex: 40}}",
          "- ModeLevelManager: {modeData: [{NextSceneIndex: 40, levelData: [{}]}]}"}) {
        EXPECT_NE(buildError(yaml).find("there is no scene 40 in the build order"), std::string::npos) << yaml;
    }
}

TEST_F(CareerDataTest, TheGarageKeepsEachDemandedPlaneTypeAtItsOwnNumber) {
    // An aircraft's place in the list must equal its plane type. The first list has types 1 and 2
    // swapped, the second has nothing at place 2.
    for (const std::string aircraft : {"[{}, {planeType: 2}, {planeType: 1}]", "[{}, {planeType: 1}]"}) {
        const std::string error = buildError(fmt::format("- VehicleLockManager: {{vehicleData: {}}}", aircraft));
        EXPECT_NE(error.find("the garage needs an aircraft of plane type"), std::string::npos) << aircraft;
    }
}

}  // namespace
