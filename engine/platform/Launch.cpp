#include "engine/platform/Launch.h"

#include <CLI/CLI.hpp>

#include <sstream>

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/scene/DataCheck.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr int kLongestSide = 8192;

glm::ivec2 parseSize(const std::string& text) {
    const std::vector<std::string> sides = split(text, 'x');
    // Any two numbers have the right form, so that a side too large for an int is told the range, not the form.
    if (sides.size() != 2 || !parseFloat(sides.front()) || !parseFloat(sides.back())) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
    }
    const glm::ivec2 size{parseInt(sides.front()).value_or(0), parseInt(sides.back()).value_or(0)};
    if (size == glm::clamp(size, 1, kLongestSide)) return size;
    throw CLI::ValidationError(
        "--size",
        fmt::format("{} is out of range: each side is a whole number of pixels from 1 to {}", text, kLongestSide));
}

/// Empty would mean that none was given, and the saves would go to the player's own folder.
std::filesystem::path dataFolder(const std::string& text) {
    if (text.empty()) throw StorageError("--data-dir needs a folder, and was given an empty name");
    return text;
}

/// `text` is whole lines, each with its line break.
void printLines(std::string_view text, std::FILE* stream) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    if (!text.empty()) printLine(text, stream);
}

}  // namespace

void LaunchOptions::declare(CLI::App& command) {
    const auto add = [&command](const std::string& name, const char* value, const char* help,
                                const std::function<void(const std::string&)>& take) {
        return command.add_option_function<std::string>(name, take, help)->option_text(value);
    };
    add("--size", "WxH", "The size of the picture (1280x720)", [this](const auto& text) { size = parseSize(text); });
    add("--data-dir", "DIR", "Where the saves are kept", [this](const auto& text) { dataDir = dataFolder(text); });
    add("--assets", "DIR", "Use this folder in place of the game's data", [this](const auto& text) {
        assets = text;
    })->check(CLI::ExistingDirectory);
    add("--config-url", "URL", "Where the remote configuration is fetched from",
        [this](const auto& text) { forGame["config-url"] = text; });
    command.add_flag("--verbose", verbose, "Print the whole log");
}

void LaunchOptions::print(LogLevel level, std::string_view text) const {
    if (level == LogLevel::Info && !verbose) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    printLine(fmt::format("{}{}", prefix, text));
}

std::optional<int> parseCommandLine(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Printed as every other line is, so that a reader that has gone away changes nothing.
        std::ostringstream out;
        std::ostringstream err;
        const int status = command.exit(error, out, err);
        printLines(out.str(), stdout);
        printLines(err.str(), stderr);
        return status;
    }
}

void openFirstScene(const std::string& scene) {
    const std::string first = scenes().nameAt(0);
    if (scene.empty() || contains(assetNames("scenes"), first)) scenes().load(first);
    if (!scene.empty() && scene != first) scenes().load(scene);
}

}  // namespace engine
