/*
 * Reads the command line, installs the log sink, quit signals and display-loss handler, and only
 * then builds the game and plays it. The exit status reports failure when a save was lost or an
 * exception got this far.
 */
#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "engine/platform/System.h"

int main(int argc, char** argv) try {
    // Before the options, whose refusal or help may meet a reader that has gone away.
    engine::letWritesFail();
    engine::LaunchOptions options;
    bool fullscreen = false;
    std::string scene;

    CLI::App command("Calmvex, an arcade flying game", "calmvex");
    command.set_version_flag("--version", "Calmvex " CALMVEX_VERSION);
    command.add_flag("--fullscreen", fullscreen, "Fill the screen");
    options.declare(command);
    command.add_option("--scene", scene, "Start in this scene")->option_text("NAME");
    if (const std::optional<int> status = engine::parseCommandLine(command, argc, argv)) return *status;

    engine::setLogSink([options](engine::LogLevel level, std::string_view text) { options.print(level, text); });
    engine::catchQuitSignals();
    leaveInOneLineWhenTheDisplayIsLost();
    // The application is a temporary, so its world has already been destroyed when the next line
    // asks which saves were lost.
    Application(options, fullscreen).run(scene);
    return savedEverything() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    say(error.what());
    return EXIT_FAILURE;
}
