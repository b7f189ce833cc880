/*
 * Runs the game from the command line in exactly one mode and turns the outcome into an exit
 * status. The options from `Option::all()` are declared to the parser, which writes into them, so
 * the mode can be chosen only after parsing. The chosen option's action then gets the driver. An
 * exception or a loss reported at the end makes the run fail, and a crash still names the activity
 * under way.
 */
#include <CLI/CLI.hpp>
#include <unistd.h>

#include <csignal>

#include "engine/platform/System.h"
#include "tools/drive/Option.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"

using namespace drive;
using namespace std::literals;

namespace {

Option script("script", "SCRIPT", "The script to play; - for standard input",
              [](Driver& driver, const Option& file) { runScript(driver, *file.value); });

void declare(CLI::App& command, Option& option) {
    // Holds a reference to the option, which therefore has to outlive the parsing. A flag has no
    // value of its own and stores an empty text instead.
    const auto take = [&option](const std::string& value) { option.value = value; };
    if (option.valueName.empty()) {
        command.add_flag_callback(
            option.name, [take] { take(""); }, option.help);
    } else {
        command.add_option_function<std::string>(option.name, take, option.help)->option_text(option.valueName);
    }
}

void declareAll(CLI::App& command, DriveOptions& options) {
    options.declare(command);
    command.add_option("--seed", options.seed, "Of the random numbers (1)")->option_text("N");
    for (Option* option : Option::all()) declare(command, *option);
    command.footer(describeCommands());
}

const Option& chosenMode() {
    std::vector<Option*> modes = Option::all();
    // Options without an action only carry settings and do not count as modes. No mode and two
    // modes are refused alike.
    std::erase_if(modes, [](const Option* option) { return !option->action || !option->isGiven(); });
    if (modes.size() != 1) throw Failure("give one script or one mode; see --help");
    return *modes.front();
}

void say(std::string_view line) {
    engine::printLine(fmt::format("calmvex-drive: {}", line));
}

// A crash leaves no time for the usual report, but the line that led to it can still be named.
void nameActivityOnCrash(const Driver& driver) {
    // A signal handler is a plain function pointer, so its lambda can capture nothing and reaches
    // the driver through this static.
    static const Driver* watched = nullptr;
    watched = &driver;
    const auto report = [](int signal) {
        for (const std::string_view text : {"crashed during "sv, std::string_view(watched->activity), "\n"sv}) {
            // `write` may be called from a signal handler, while the buffered output functions may
            // not.
            std::ignore = write(STDERR_FILENO, text.data(), text.size());
        }
        // With the default handling back, raising the signal again ends the process by that
        // signal, so the caller still sees a crash.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    };
    for (const int signal : {SIGABRT, SIGSEGV}) std::signal(signal, report);
}

int run(const Option& mode, const DriveOptions& options) {
    Driver driver(options);
    driver.activity = mode.name;
    nameActivityOnCrash(driver);
    try {
        mode.action(driver, mode);
        driver.quit();
    } catch (const std::exception& error) {
        driver.setDiskFull(false);  // so that the report reaches a file
        std::fflush(stdout);
        printLine(fmt::format("{}\n  failed: {}", driver.activity, error.what()));
        printLine(describeScreen());
        return EXIT_FAILURE;
    }
    // Reached only when the mode and `quit` have thrown nothing. Losses alone are enough to fail
    // the run.
    const std::vector<std::string> losses = driver.end();
    for (const std::string& loss : losses) say(loss);
    return losses.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    // A reader of the log or the figures that goes away, as `| head` does, must not cost a run its saves, nor a
    // refusal of its options its status.
    engine::letWritesFail();
    DriveOptions options;
    CLI::App command("Plays Calmvex from a script, without a window", "calmvex-drive");
    declareAll(command, options);
    if (const std::optional<int> status = engine::parseCommandLine(command, argc, argv)) return *status;
    return run(chosenMode(), options);
} catch (const std::exception& error) {
    say(error.what());
    return EXIT_FAILURE;
}
