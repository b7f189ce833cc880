#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <functional>
#include <string_view>

namespace engine {

/// An error means that the game or its data is wrong, and fails a test. What a player can cause is a warning at most.
enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log to `sink` (to standard error when it is empty) and returns the sink it replaces.
LogSink setLogSink(LogSink sink);

/// Safe to call from any thread.
void writeLog(LogLevel level, fmt::string_view pattern, fmt::format_args arguments);

/// Writes `line` and a line break to standard error, or to `stream`, such as standard output for the figures that a
/// tool prints. A reader that has gone away is no reason to stop: unlike `fmt::print`, it never throws.
void printLine(std::string_view line, std::FILE* stream = stderr);

/// A line of what the program is run for, such as a figure, to standard output.
template <class... Args>
void printResult(fmt::format_string<Args...> pattern, Args&&... args) {
    printLine(fmt::vformat(pattern, fmt::make_format_args(args...)), stdout);
}

[[noreturn]] void abortWith(fmt::string_view pattern, fmt::format_args arguments);

template <class... Args>
void logInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Info, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Warning, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::Error, pattern, fmt::make_format_args(args...));
}

/// For a broken rule of the code itself: says what happened and ends the program.
template <class... Args>
[[noreturn]] void fatal(fmt::format_string<Args...> pattern, Args&&... args) {
    abortWith(pattern, fmt::make_format_args(args...));
}

}  // namespace engine
