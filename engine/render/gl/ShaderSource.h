#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gl {

/// The name that an `#include "other.glsl"` line names; nothing for any other line.
std::optional<std::string> includedFile(std::string_view line);

/// The text of one stage as the compiler gets it: a few lines of our own, then a file of data/shaders with its includes
/// in their places. It remembers where each line was written, since the compiler counts the lines of the whole.
class ShaderSource {
public:
    /// Throws `DataError` when a file is missing, is no file or cannot be read, when an include closes a loop or lies
    /// too deep, or when the whole grows too long.
    ShaderSource(std::string_view ownLines, const std::string& fileName);

    const std::string& text() const { return text_; }
    /// The compiler's first error, told at the file and line that it names: "…/water.glsl:73: error: …".
    std::string place(std::string_view compilerLog) const;
    /// The words that its `#ifdef` and `#ifndef` lines test, each once, in order.
    std::vector<std::string> switches() const;

private:
    /// A line of our own has no file.
    struct Origin {
        std::string file;
        int line = 0;
    };

    void read(const std::string& fileName, const Origin& includedAt);
    /// Each file is read once, however often it is included.
    const std::vector<std::string>& linesIn(const std::string& path, const Origin& includedAt);
    void readLine(const std::string& line, const Origin& origin);
    void refuseLoop(const std::string& fileName, const Origin& includedAt) const;

    std::string text_;
    std::vector<Origin> origins_;
    std::string mainFile_;
    /// The files being read, from the main one to the innermost include, as their includes name them.
    std::vector<std::string> reading_;
    std::map<std::string, std::vector<std::string>> files_;
    /// The bytes of the lines read so far, include lines too.
    std::size_t taken_ = 0;
};

}  // namespace engine::gl
