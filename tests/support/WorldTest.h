#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/storage/ScratchFolder.h"

/// A scratch folder whose files are written and read by name.
class TempFolder : public ScratchFolder {
public:
    void write(const std::string& relativePath, const std::string& text) const;
    std::string read(const std::string& relativePath) const;
};

/// A headless world on the game's data, with an empty user folder. An error in the log fails the test.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.F / 60;

    WorldTest();
    ~WorldTest() override;

    /// Ends the world and begins a new one on the same user folder, as a new launch would.
    void restart(std::uint64_t seed = 1);
    /// Restarts on the game's data plus these files (path below data/, text), which replace any of the same path.
    void useAssets(const std::vector<std::pair<std::string, std::string>>& files);

    /// Builds the objects that `yaml` lists, as a scene file would, and returns the first.
    SceneObject& build(const std::string& yaml);
    /// The message of the `DataError` that building `yaml` gives; empty when it gives none.
    std::string buildError(const std::string& yaml);
    /// The object at a path such as "Aircraft/Body".
    static SceneObject& at(const std::string& path);
    /// The first component of that type in the world, active or not.
    template <class T>
    static T& the() {
        return *findComponent<T>(Search::All);
    }

    static void frames(int count = 1);
    static void run(float realSeconds);
    /// Runs frames until `condition` holds; false when it still does not after `realSeconds`.
    static bool runUntil(const std::function<bool()>& condition, float realSeconds = 30);

    /// How many lines of the log contain `text`.
    int logged(std::string_view text) const;
    /// Lets the errors that contain `text` pass.
    void expectError(std::string text) { expectedErrors_.push_back(std::move(text)); }

    TempFolder userFolder;

private:
    std::filesystem::path assets_;
    std::optional<TempFolder> ownAssets_;
    std::vector<std::string> log_;
    std::vector<std::string> expectedErrors_;
    LogSink previousSink_;
    std::optional<World> world_;
};
