/*
 * Formats a message and passes it, under one lock, to the current sink or, without one, to
 * standard error with a prefix for its level. Fatal messages bypass the sink.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Recursive, so that a sink may itself log without blocking its own thread for ever.
std::recursive_mutex sinkMutex;
LogSink currentSink;

std::string_view prefixOf(LogLevel level) {
    if (level == LogLevel::Info) return "";
    return level == LogLevel::Warning ? "warning: " : "error: ";
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void writeLog(LogLevel level, fmt::string_view pattern, fmt::format_args arguments) {
    const std::string line = fmt::vformat(pattern, arguments);
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, line);
    } else {
        printLine(fmt::format("{}{}", prefixOf(level), line));
    }
}

void printLine(std::string_view line, std::FILE* stream) {
    // In one write, so that lines from two threads do not mix.
    const std::string text = fmt::format("{}\n", line);
    std::fwrite(text.data(), 1, text.size(), stream);
}

void abortWith(fmt::string_view pattern, fmt::format_args arguments) {
    printLine(fmt::format("fatal: {}", fmt::vformat(pattern, arguments)));
    // std::abort need not flush open streams, so output still in a buffer could be lost.
    std::fflush(nullptr);
    std::abort();
}

}  // namespace engine
