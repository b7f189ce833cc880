#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/math/Math.h"

namespace CLI {
class App;
}

namespace engine {

/// What the player's program and the tools are told alike on the command line.
struct LaunchOptions {
    std::filesystem::path assets = shippedAssets();
    /// Empty when none was given.
    std::filesystem::path dataDir;
    glm::ivec2 size{1280, 720};
    /// Prints the whole log, not only its warnings and errors.
    bool verbose = false;
    /// See `Device::launchOptions`.
    std::map<std::string, std::string> forGame;

    /// Adds the options to `command`, which fills these fields as it parses.
    void declare(CLI::App& command);
    /// Prints a line of the log to standard error, if it is wanted.
    void print(LogLevel level, std::string_view text) const;
};

/// Parses the command line into `command`'s options. Returns the status to end with when there is nothing more to do:
/// after `--help` or `--version`, or on a wrong option, once it has printed what the parser says.
std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv);

/// Loads the first scene of the build order, if there is such a file, and then `scene`, if one is named.
/// No frame runs between the two, so all that is left of the first is its persistent objects.
void openFirstScene(const std::string& scene = {});

}  // namespace engine
