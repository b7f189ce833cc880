/*
 * Runs scripts line by line: each line is split into words, its leading words pick a registered
 * command, and that command's action takes the rest from the same `ScriptLine`. Commands register
 * themselves on construction, so the table fills during static initialisation. Including a file
 * re-enters the same path with the new file's folder.
 */
#include "tools/drive/Script.h"

#include <iostream>
#include <sstream>

#include "engine/base/Strings.h"
#include "engine/storage/Files.h"

namespace drive {
namespace {

std::map<std::string_view, const Command*>& commands() {
    // Local, so that it exists before commands in other source files register. The keys are views,
    // so a command's name must outlive the table, as a literal does.
    static std::map<std::string_view, const Command*> all;
    return all;
}

const Command& takeCommand(ScriptLine& line) {
    // Backwards, so that a longer name is tried before one that it begins with.
    for (auto next = commands().rbegin(); next != commands().rend(); ++next) {
        // A failed `accept` takes no words, so each candidate starts from the beginning of the
        // line.
        if (line.accept(next->first)) return *next->second;
    }
    throw Failure("unknown command; --help lists them");
}

void runLines(Driver& driver, std::istream& lines, const std::filesystem::path& file) {
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        // Set before the line runs, so that a failure finds its own line named here.
        driver.activity = fmt::format("{}:{}: {}", file.string(), ++number, trim(text));
        runLine(driver, text, file.parent_path());
    }
}

// The path is relative to the including script: "b/c" in a/main opens a/b/c.
const Command kInclude("include", "FILE",
                       [](Driver& driver, ScriptLine& line) { runScript(driver, line.fileBesideScript()); });

}  // namespace

Command::Command(std::string_view name, std::string_view arguments, Action action)
    : name(name), arguments(arguments), action(action) {
    commands()[name] = this;
}

void runScript(Driver& driver, const std::filesystem::path& file) {
    if (file == "-") return runLines(driver, std::cin, "stdin");
    const NeededFile script = readNeededFile(file);
    if (!script.contents) throw Failure("cannot read the script: " + script.whyUnreadable);
    std::istringstream lines(*script.contents);
    runLines(driver, lines, file);
}

void runLine(Driver& driver, std::string_view text, const std::filesystem::path& folder) {
    ScriptLine line(text, folder);
    // Blank lines and lines with just a comment have no words.
    if (line.isAtEnd()) return;
    const Command& command = takeCommand(line);
    command.action(driver, line);
    // This can be checked only after the action has taken its words, so by then the command has
    // already had its effect.
    if (!line.isAtEnd()) throw Failure(fmt::format("too many words for: {} {}", command.name, command.arguments));
}

std::string describeCommands() {
    std::string text = "Script lines (see docs/driving.md):";
    for (const auto& [name, command] : commands()) text += fmt::format("\n  {} {}", name, command->arguments);
    return text;
}

}  // namespace drive
