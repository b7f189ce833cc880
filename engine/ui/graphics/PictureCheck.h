#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct PictureFault {
    /// 0 when it concerns the whole file.
    int line = 0;
    std::string what;
};

/// Why no decoder would take `data`, the contents of a picture's file, told from its first bytes as the decoders choose
/// by them: nothing for data that they take. A drawing goes to the SVG decoder alone. Without it, the picture would be
/// found wanting only when drawn, and then drawn as nothing.
std::optional<std::string> undecodable(std::string_view data, bool isDrawing);

/// What is wrong with `data`, the contents of a picture `file`, when no decoder takes it or its decoder would draw it
/// in part without a word: a JPEG that ends before its end marker, or an SVG whose tags do not close. Nothing for a
/// whole one.
std::optional<PictureFault> pictureFault(const std::filesystem::path& file, std::string_view data);

/// Throws `DataError` with the file, line and `pictureFault`, if any, of data/`path`, or with why it cannot be read.
void checkPicture(const std::string& path);

}  // namespace engine
