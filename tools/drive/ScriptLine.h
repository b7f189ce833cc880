#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drive {

/// How long a line waits for what it waits for, unless it says "within SECONDS".
inline constexpr float kDefaultTimeLimit = 30;

/// The words of one line of a script, taken from the left. Each accessor throws `Failure` when its word is wrong.
class ScriptLine {
public:
    /// Double quotes keep spaces in a word, and a # outside them begins a comment. `folder` is the script's own.
    ScriptLine(std::string_view text, std::filesystem::path folder);

    bool isAtEnd() const { return next_ == words_.size(); }
    /// Takes the next words if they are `phrase`, such as "until text".
    bool accept(std::string_view phrase);
    std::string word();
    int whole();
    float number();
    /// `fallback` at the end of the line.
    float numberOr(float fallback) { return isAtEnd() ? fallback : number(); }
    bool onOrOff();
    /// Reads an optional "within SECONDS".
    float timeLimit();
    /// A file named relative to the script.
    std::filesystem::path fileBesideScript() { return folder_ / word(); }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    std::filesystem::path folder_;
};

}  // namespace drive
