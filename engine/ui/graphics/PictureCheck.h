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

/// What is wrong with a picture file that no decoder takes, or that its decoder would draw in part without a word: a
/// JPEG that ends before its end marker, or an SVG whose tags do not close. Nothing for a whole one.
std::optional<PictureFault> pictureFault(const std::filesystem::path& file);

/// Throws `DataError` with the file, line and `pictureFault`, if any, of data/`path`.
void checkPicture(const std::string& path);

}  // namespace engine
