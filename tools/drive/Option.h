#pragma once

#include "tools/drive/Driver.h"

namespace drive {

/// A command-line option. Defining one makes it known. One with an action is a mode, which runs in place of a script:
///
///     Option laps("--laps", "N", "How many laps");
///     Option race("--race", "TRACK", "Races on a track", [](Driver& driver, const Option& track) {
///         runRace(driver, track.whole(), laps.isGiven() ? laps.whole() : 2);
///     });
struct Option {
    using Action = void (*)(Driver&, const Option& self);

    /// `valueName` is empty for an option that takes no value.
    Option(std::string_view name, std::string_view valueName, std::string_view help, Action action = nullptr);
    static std::vector<Option*>& all();

    bool isGiven() const { return value.has_value(); }
    /// Both throw `Failure` when the value is no such number.
    int whole() const;
    float number() const;

    std::string name;
    std::string valueName;
    std::string help;
    Action action;
    std::optional<std::string> value;
};

}  // namespace drive
