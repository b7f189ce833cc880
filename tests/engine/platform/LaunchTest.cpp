/*
 * Parses `--size` through the real option declarations and checks which sizes are taken and which
 * of two messages a refused one gets: wrong form, or right form with a side out of range.
 */
#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include "engine/platform/Launch.h"

namespace {

using engine::LaunchOptions;

/// What parsing `--size TEXT` says: empty when the size is taken.
std::string sizeError(const std::string& text, glm::ivec2& size) {
    CLI::App command;
    LaunchOptions options;
    options.declare(command);
    try {
        // CLI11 takes a vector of arguments in reverse order, last one first, so the value
        // precedes its option.
        command.parse(std::vector<std::string>{text, "--size"});
    } catch (const CLI::ParseError& error) {
        return error.what();
    }
    size = options.size;
    return {};
}

TEST(LaunchTest, ASizeOfTheRightFormOutOfRangeIsToldTheRange) {
    constexpr const char* kForm = "expected WIDTHxHEIGHT";
    constexpr const char* kRange = "each side is a whole number of pixels from 1 to 8192";
    // Signs, fractions and numbers too large for an int still count as the right form, so their
    // message names the range.
    const std::pair<const char*, const char*> cases[] = {
        {"0x0", kRange},           {"99999x99999", kRange}, {"8193x600", kRange}, {"800x-1", kRange},
        {"99999999999x5", kRange}, {"1.5x2", kRange},       {"1280x", kForm},     {"x720", kForm},
        {"1280", kForm},           {"1x2x3", kForm},        {"wide", kForm},      {"", kForm}};
    for (const auto& [text, message] : cases) {
        glm::ivec2 size{};
        EXPECT_NE(sizeError(text, size).find(message), std::string::npos) << text << ": " << sizeError(text, size);
    }
}

TEST(LaunchTest, SizesUpToTheLongestSideAreTaken) {
    for (const glm::ivec2& expected : {glm::ivec2{1, 1}, glm::ivec2{1280, 720}, glm::ivec2{8192, 8192}}) {
        glm::ivec2 size{};
        EXPECT_EQ(sizeError(fmt::format("{}x{}", expected.x, expected.y), size), "");
        EXPECT_EQ(size, expected);
    }
}

}  // namespace
