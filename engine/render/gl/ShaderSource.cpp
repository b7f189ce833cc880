#include "engine/render/gl/ShaderSource.h"

#include <regex>

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/reflect/Asset.h"
#include "engine/storage/Files.h"

namespace engine::gl {
namespace {

constexpr std::string_view kInclude = "#include";
constexpr std::array<std::string_view, 2> kSwitchTests = {"#ifdef", "#ifndef"};
/// Far deeper than the data's includes go (one), and shallow enough that reading them cannot run out of stack.
constexpr std::size_t kDeepestInclude = 16;
/// The most that the lines of one source may hold with their includes, and the include lines themselves, since those
/// cost time too. It is some fifty times the largest of the data's (5 KB), and keeps a tree of includes that doubles at
/// each level from taking minutes.
constexpr std::size_t kLongestSource = std::size_t{256} << 10;
constexpr std::size_t kBytesPerKilobyte = 1024;
/// Set by the program for its vertex stage, and so no switch of the data's.
constexpr std::string_view kStageWord = "VERTEX";
/// A complaint begins with the number of the source and the line, as "0:73(1): " or "ERROR: 0:73: ".
const std::regex kPlace(R"((\d+):(\d+)(\(\d+\))?: )");

/// The first line of the log that tells an error, since warnings may come before it; else its first line.
std::string firstComplaint(std::string_view log) {
    const std::vector<std::string> lines = split(trim(log), '\n');
    const auto isError = [](const std::string& line) {
        return line.find("error") != line.npos || line.find("ERROR") != line.npos;
    };
    const auto found = std::ranges::find_if(lines, isError);
    return found != lines.end() ? *found : lines.front();
}

/// Throws `what` at the include line, or as it stands for the main file, whose user names it.
[[noreturn]] void refuse(const std::string& includedAtFile, int includedAtLine, std::string_view what) {
    if (includedAtFile.empty()) throw DataError(std::string(what));
    throw DataError(fmt::format("{}:{}: {}", includedAtFile, includedAtLine, what), true);
}

std::filesystem::path shaderPath(const std::string& fileName) {
    return assetPath("shaders/" + fileName).lexically_normal();
}

/// As `std::getline` gives them: a last line feed ends the last line.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines = split(text, '\n');
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

std::optional<std::string> includedFile(std::string_view line) {
    if (!line.starts_with(kInclude)) return std::nullopt;
    // One without its quotes goes to the compiler, which names its line.
    const std::vector<std::string> pieces = split(line, '"');
    return pieces.size() >= 3 ? std::optional(pieces[1]) : std::nullopt;
}

ShaderSource::ShaderSource(std::string_view ownLines, const std::string& fileName)
    : text_(ownLines), origins_(std::ranges::count(ownLines, '\n')) {
    mainFile_ = assetPath("shaders/" + fileName).string();
    read(fileName, {});
}

void ShaderSource::read(const std::string& fileName, const Origin& includedAt) {
    refuseLoop(fileName, includedAt);
    if (reading_.size() > kDeepestInclude) {
        refuse(includedAt.file, includedAt.line,
               fmt::format("\"{}\" lies more than {} includes deep", fileName, kDeepestInclude));
    }
    const std::string path = assetPath("shaders/" + fileName).string();
    const std::vector<std::string>& lines = linesIn(path, includedAt);
    reading_.push_back(fileName);
    int number = 0;
    for (const std::string& line : lines) readLine(line, {path, ++number});
    reading_.pop_back();
}

const std::vector<std::string>& ShaderSource::linesIn(const std::string& path, const Origin& includedAt) {
    const auto found = files_.find(path);
    if (found != files_.end()) return found->second;
    const NeededFile file = readNeededFile(path);
    if (!file.contents) refuse(includedAt.file, includedAt.line, file.whyUnreadable);
    return files_.emplace(path, linesOf(*file.contents)).first->second;
}

void ShaderSource::refuseLoop(const std::string& fileName, const Origin& includedAt) const {
    const auto isSame = [&fileName](const std::string& reading) { return shaderPath(reading) == shaderPath(fileName); };
    const auto first = std::ranges::find_if(reading_, isSame);
    if (first == reading_.end()) return;
    const std::vector<std::string> between(first + 1, reading_.end());
    const std::string through = between.empty() ? "" : " through " + join(between, ", ");
    refuse(includedAt.file, includedAt.line, fmt::format("\"{}\" includes itself{}", fileName, through));
}

void ShaderSource::readLine(const std::string& line, const Origin& origin) {
    taken_ += line.size() + 1;
    if (taken_ > kLongestSource) {
        refuse(origin.file, origin.line,
               fmt::format("the shader is longer than {} KB with its includes", kLongestSource / kBytesPerKilobyte));
    }
    if (const std::optional<std::string> included = includedFile(line)) return read(*included, origin);
    text_ += line + '\n';
    origins_.push_back(origin);
}

std::string ShaderSource::place(std::string_view compilerLog) const {
    const std::string first = firstComplaint(compilerLog);
    std::smatch found;
    if (!std::regex_search(first, found, kPlace) || origins_.empty()) return fmt::format("{}: {}", mainFile_, first);
    // A complaint about the end of the text may name the line after the last.
    const int line = std::clamp(parseInt(found.str(2)).value_or(0), 1, countOf(origins_));
    const Origin& origin = origins_[line - 1];
    const std::string complaint = found.prefix().str() + found.suffix().str();
    if (origin.file.empty()) return fmt::format("{}: {}", mainFile_, complaint);
    return fmt::format("{}:{}: {}", origin.file, origin.line, complaint);
}

std::vector<std::string> ShaderSource::switches() const {
    std::vector<std::string> words;
    for (const std::string& line : split(text_, '\n')) {
        const std::vector<std::string> parts = split(trim(line), ' ');
        if (parts.size() < 2 || !contains(kSwitchTests, parts[0])) continue;
        if (parts[1] != kStageWord && !contains(words, parts[1])) words.push_back(parts[1]);
    }
    return words;
}

}  // namespace engine::gl
