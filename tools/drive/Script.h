#pragma once

#include "tools/drive/Driver.h"
#include "tools/drive/ScriptLine.h"

namespace drive {

/// A kind of script line. Defining one makes it known:
///
///     const Command kWait("wait", "SECONDS", [](Driver& driver, ScriptLine& line) { driver.run(line.number()); });
struct Command {
    using Action = void (*)(Driver&, ScriptLine&);

    /// `name` may be several words. `arguments` is for the help.
    Command(std::string_view name, std::string_view arguments, Action action);

    std::string_view name;
    std::string_view arguments;
    Action action;
};

/// `file` is "-" for standard input. Throws `Failure`, and the driver's `activity` then names the line.
void runScript(Driver& driver, const std::filesystem::path& file);
/// One line of script, for modes and commands that are made of others.
void runLine(Driver& driver, std::string_view text, const std::filesystem::path& folder = {});
std::string describeCommands();

}  // namespace drive
